/*
 * Finds the private folder, reads and replaces whole files, and keeps integer settings in one file
 * of that folder. The settings are read from disk at their first use and then answered from
 * memory, while a change rewrites the whole file through WriteFileAtomically. Choosing another
 * folder drops what was read, so that the next use reads the file there.
 */
#include "engine/platform/storage.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/error.h"
#include "engine/core/per_run.h"

namespace Engine {
namespace {

using SettingValues = std::map<std::string, int, std::less<>>;

PerRun<std::filesystem::path> sPrivateFolder;
PerRun<std::optional<SettingValues>> sSettings;

std::filesystem::path UserDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts; an unset, empty or relative one leads to the folder under
    // HOME.
    if (dataHome && *dataHome == '/') return dataHome;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        // A write may take only part of the content or be interrupted by a signal; either way the
        // loop goes on with what is left.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

std::filesystem::path SettingsFile() {
    return PrivateFolder() / "settings.ini";
}

// One "key=number" a line. A broken line costs only its own setting.
SettingValues ReadSettings() {
    SettingValues values;
    std::istringstream lines(ReadFile(SettingsFile()).value_or(""));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const size_t sign = line.rfind('=');
        const char* end = line.data() + line.size();
        int value = 0;
        // The last sign splits the line, so "a=b=3" stores 3 under "a=b". Without a sign the range
        // is empty and the parse fails, and "a=3x" is refused because reading stops before the
        // end.
        const auto read = std::from_chars(sign == std::string::npos ? end : &line[sign + 1], end, value);
        if (read.ec == std::errc() && read.ptr == end) {
            values[line.substr(0, sign)] = value;
        } else {
            ReportError(fmt::format("{}:{}: not a setting", SettingsFile().string(), number));
        }
    }
    return values;
}

SettingValues& StoredSettings() {
    // An empty optional means not read yet, which differs from a file that was read and held no
    // settings.
    if (!*sSettings) sSettings->emplace(ReadSettings());
    return **sSettings;
}

}  // namespace

const std::filesystem::path& PrivateFolder() {
    if (sPrivateFolder->empty()) *sPrivateFolder = UserDataDirectory() / "quellstar";
    return *sPrivateFolder;
}

void SetPrivateFolder(std::filesystem::path folder) {
    *sPrivateFolder = std::move(folder);
    sSettings->reset();
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that has shrunk since its size was taken fails here instead of giving a text padded
    // with zeros.
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The temporary file lies beside the real one because rename cannot move a file to another
    // file system.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;

    // The content has to reach the disk before the rename, or a power cut could leave the file's
    // name on incomplete data.
    const bool isWritten = WriteAll(descriptor, content) && fsync(descriptor) == 0;
    const bool isClosed = close(descriptor) == 0;
    if (isWritten && isClosed && rename(temporary.c_str(), file.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

bool Settings::Has(std::string_view key) {
    return StoredSettings().contains(key);
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto found = StoredSettings().find(key);
    return found == StoredSettings().end() ? fallback : found->second;
}

void Settings::SetInt(std::string_view key, int value) {
    // An unchanged value costs no write. Has is asked as well because GetInt gives 0 for a missing
    // key, and a first 0 must still be stored.
    if (Has(key) && GetInt(key) == value) return;
    StoredSettings()[std::string(key)] = value;
    std::string text;
    for (const auto& [name, stored] : StoredSettings()) text += fmt::format("{}={}\n", name, stored);
    if (!WriteFileAtomically(SettingsFile(), text)) spdlog::error("Cannot write {}", SettingsFile().string());
}

}  // namespace Engine

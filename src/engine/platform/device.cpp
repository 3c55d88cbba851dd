/*
 * Keeps what the program knows of its surroundings for one run: preferences, memory size,
 * clipboard, the wish to quit and the web pages being opened. Opening a page starts a separate
 * process and returns at once, so failure may be known only later. FollowWebPageOpeners therefore
 * has to be called regularly, as Application::Step does, to collect the processes that have ended
 * and report those that failed.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/platform/window.h"
#include "engine/resources/resource_files.h"

namespace Engine::Device {
namespace {

// The desktop's own program that hands a page to the player's browser. It ends with a failure when it finds none.
constexpr const char* KPageOpener = "xdg-open";
// An opener that has not failed by then has found a browser, which it may wait for as long as the page is open.
constexpr std::chrono::seconds KOpenerVerdictTime{10};

// Stays in the list until its process has ended, even once its verdict no longer matters, so that
// the process is collected.
struct StartingOpener {
    pid_t process;
    std::chrono::steady_clock::time_point verdictDue;
    OnNoBrowser onNoBrowser;
};

struct DeviceState {
    Preferences preferences;
    std::optional<int> memory;
    std::function<bool(const std::string&)> webPageOpener;
    std::vector<StartingOpener> openers;
    std::string clipboard;
    bool isQuitting = false;
};

PerRun<DeviceState> sDevice;

bool IsWebAddress(const std::string& url) {
    // As signed chars, the bytes of non-ASCII letters would be negative and pass for control
    // characters.
    const bool hasControls = std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; });
    return !hasControls && (url.starts_with("https://") || url.starts_with("http://"));
}

std::string FileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const unsigned char byte : std::filesystem::absolute(file).string()) {
        const bool isPlain = std::isalnum(byte) || byte == '/' || byte == '.';
        url += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return url;
}

void Fail(const OnNoBrowser& onNoBrowser, const std::string& url) {
    spdlog::warn("There is no browser to open {}", url);
    if (onNoBrowser) onNoBrowser();
}

// A library's own launcher reports success once it has forked, even when no opener exists; so the opener is started
// here, and its verdict awaited.
void OpenInBrowser(const std::string& url, OnNoBrowser onNoBrowser) {
    // A replacement opener answers at once, so the failure callback then runs before this returns.
    if (sDevice->webPageOpener) {
        if (!sDevice->webPageOpener(url)) Fail(onNoBrowser, url);
        return;
    }
    if (!Window::IsOnDesktop()) return Fail(onNoBrowser, url);
    std::string program = KPageOpener;
    // The arguments must be writable, hence the copies. No shell is involved, so an & or a space
    // in the address stays part of the one argument.
    std::string page = url;
    std::array<char*, 3> arguments{program.data(), page.data(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return Fail(onNoBrowser, url);
    }
    // The verdict comes in a later frame, so the lambda owns its callback and address. It is set
    // even when the caller gave no callback, so a failure is still logged.
    sDevice->openers.push_back({process, std::chrono::steady_clock::now() + KOpenerVerdictTime,
                                [onNoBrowser = std::move(onNoBrowser), url] { Fail(onNoBrowser, url); }});
}

}  // namespace

Preferences& Prefer() {
    return sDevice->preferences;
}

int SystemMemoryMegabytes() {
    return sDevice->memory.value_or(SDL_GetSystemRAM());
}

void SetSystemMemoryMegabytes(int megabytes) {
    sDevice->memory = megabytes;
}

void OpenWebPage(const std::string& url, OnNoBrowser onNoBrowser) {
    if (!IsWebAddress(url)) {
        spdlog::warn("Not opening \"{}\", which is no web address", url);
        if (onNoBrowser) onNoBrowser();
        return;
    }
    OpenInBrowser(url, std::move(onNoBrowser));
}

void OpenOwnPage(std::string_view name, OnNoBrowser onNoBrowser) {
    const auto file = ResourceFiles::Find("pages", name, ".html");
    if (!file) {
        spdlog::warn("There is no page {}", name);
        if (onNoBrowser) onNoBrowser();
        return;
    }
    // Goes past the check in OpenWebPage, which would refuse a file address.
    OpenInBrowser(FileUrl(*file), std::move(onNoBrowser));
}

std::string OwnPageFile(std::string_view name) {
    const auto file = ResourceFiles::Find("pages", name, ".html");
    return file ? std::filesystem::absolute(*file).lexically_normal().string() : "";
}

void SetWebPageOpener(std::function<bool(const std::string& url)> opener) {
    sDevice->webPageOpener = std::move(opener);
}

void FollowWebPageOpeners() {
    // A verdict may open another page, so the list is taken before it is walked.
    std::vector<StartingOpener> openers = std::exchange(sDevice->openers, {});
    for (StartingOpener& opener : openers) {
        // The 0 matters if waitpid fails and leaves it untouched: it reads as a successful end,
        // and the opener is dropped without a report.
        int status = 0;
        if (waitpid(opener.process, &status, WNOHANG) == 0) {
            // An opener that fails after 2 seconds is reported; one still running after 10 loses
            // its callback, so a failure at 11 goes unreported.
            if (std::chrono::steady_clock::now() >= opener.verdictDue) opener.onNoBrowser = {};
            sDevice->openers.push_back(std::move(opener));
        } else if (opener.onNoBrowser && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            opener.onNoBrowser();
        }
    }
}

std::string ClipboardText() {
    if (!Window::IsOnDesktop()) return sDevice->clipboard;
    // SDL hands over a string that must go back through SDL_free; the returned std::string is
    // copied from it before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    // Kept on a desktop too, though ClipboardText then reads the system's clipboard, which other
    // programs may have changed.
    sDevice->clipboard = text;
    if (Window::IsOnDesktop()) SDL_SetClipboardText(text.c_str());
}

void Quit() {
    // Only sets a flag: the current frame is finished, and Application::Run sees it before
    // starting another.
    sDevice->isQuitting = true;
}

bool IsQuitting() {
    return sDevice->isQuitting;
}

}  // namespace Engine::Device

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where the game keeps its own files: "quellstar" in the user's data directory, unless it was set for this run.
const std::filesystem::path& PrivateFolder();
void SetPrivateFolder(std::filesystem::path folder);

// None when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Makes missing folders. Whenever the program is killed, the file is either the old one or the new one, whole.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// Whole numbers by key, in the private folder. Each change is on disk when the call returns.
namespace Settings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

}  // namespace Settings
}  // namespace Engine

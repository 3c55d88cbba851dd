#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the built-in resources lie. A resource is a relative name ("SpriteAtlas/Main/gold") under the folder of its
// kind ("art").
namespace Engine::ResourceFiles {

// "share/quellstar" beside the program, or beside its folder once installed.
const std::filesystem::path& Root();

// Makes every lookup try this folder before the root. Tests bring their own resources so; an empty path ends it.
void SetOverlay(const std::filesystem::path& folder);

// Whether a name stays below the folder that it is joined to. Names also come from downloaded tables.
bool IsSafeName(std::string_view name);

// The file or folder of a resource; none when it is missing or its name would lead outside the resources.
std::optional<std::filesystem::path> Find(std::string_view kind, std::string_view name,
                                          std::string_view extension = "");

// The same in the overlay and in the root, in that order.
std::vector<std::filesystem::path> FindAll(std::string_view kind, std::string_view name,
                                           std::string_view extension = "");

}  // namespace Engine::ResourceFiles

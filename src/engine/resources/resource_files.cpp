/*
 * Turns a kind, a name and an extension into paths that exist on disk. FindAll refuses unsafe
 * names, then tries the overlay and the root in turn; Find takes its first hit, so the overlay
 * wins. The root is worked out once, at its first use.
 */
#include "engine/resources/resource_files.h"

#include <algorithm>

namespace Engine::ResourceFiles {
namespace {

std::filesystem::path sOverlay;

std::filesystem::path FindRoot() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto beside = programFolder / "share/quellstar";
    // For a program in /opt/game/bin this tries /opt/game/bin/share/quellstar, then falls back to
    // /opt/game/share/quellstar.
    return std::filesystem::exists(beside) ? beside : programFolder.parent_path() / "share/quellstar";
}

}  // namespace

const std::filesystem::path& Root() {
    static const std::filesystem::path KRoot = FindRoot();
    return KRoot;
}

void SetOverlay(const std::filesystem::path& folder) {
    sOverlay = folder;
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    std::string slashed(name);
    // Linux takes a backslash for an ordinary character, so without this "a\..\b" would be one
    // part and its ".." would go unseen.
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const std::filesystem::path path(slashed);
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::vector<std::filesystem::path> FindAll(std::string_view kind, std::string_view name, std::string_view extension) {
    std::vector<std::filesystem::path> found;
    if (!IsSafeName(name)) return found;
    for (const auto& folder : {sOverlay, Root()}) {
        if (folder.empty()) continue;
        auto path = folder / kind / name;
        // Appends plain text, so a dot in the name survives: "gold.v2" and ".png" give
        // "gold.v2.png".
        path += extension;
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) found.push_back(path);
    }
    return found;
}

std::optional<std::filesystem::path> Find(std::string_view kind, std::string_view name, std::string_view extension) {
    const auto found = FindAll(kind, name, extension);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

}  // namespace Engine::ResourceFiles

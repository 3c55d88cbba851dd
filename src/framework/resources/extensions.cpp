/*
 * Hides and shows nodes by moving them along x, and resolves a file name to a full path in the
 * download folder or the game's own resources.
 */
#include "framework/resources/extensions.h"

#include "engine/resources/resource_files.h"
#include "framework/util/client_version.h"

namespace Extensions {
namespace {

constexpr float KHiddenBelowX = -100000;
// Hiding takes x = 50 to -119950, and showing brings it back to 50. A node must start below 20000
// for the shift to carry it past the threshold.
constexpr float KHidingShift = 120000;

}  // namespace

void SetVisible(Node& node, bool visible) {
    const float x = node.LocalPosition().x;
    if (visible && x < KHiddenBelowX) node.SetLocalX(x + KHidingShift);
    if (!visible && x > KHiddenBelowX) node.SetLocalX(x - KHidingShift);
}

bool GetVisible(const Node& node) {
    return node.LocalPosition().x >= KHiddenBelowX;
}

std::optional<std::filesystem::path> GetFullPathForFile(std::string_view fileName) {
    if (!Engine::ResourceFiles::IsSafeName(fileName)) return std::nullopt;
    const std::filesystem::path downloads = Engine::PrivateFolder() / ClientVersion::Joined('_');
    for (const std::filesystem::path& folder : {downloads, Engine::ResourceFiles::Root()}) {
        // With the error code, a file system error counts as a missing file instead of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / fileName, ignored)) return folder / fileName;
    }
    return std::nullopt;
}

}  // namespace Extensions

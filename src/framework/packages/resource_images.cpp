/*
 * Builds the shared sprite table on first use: instance puts the component on the node Main, and
 * LoadImages fills the static map that GetSprite searches.
 */
#include "framework/packages/resource_images.h"

#include <set>

#include "engine/resources/resource_files.h"

namespace Obrim {
namespace {

std::set<std::filesystem::path> ArtFoldersFrom(const std::filesystem::path& top) {
    std::set<std::filesystem::path> folders{top};
    for (const std::filesystem::path& root : Engine::ResourceFiles::FindAll("art", top.string())) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // A folder icons/small below a found root becomes Images/icons/small, so the same
            // folder under several roots is listed once.
            if (entry.is_directory()) folders.insert(top / entry.path().lexically_relative(root));
        }
    }
    return folders;
}

}  // namespace

Ref<ResourceImages> ResourceImages::instance() {
    if (mInstance) return mInstance;
    const Ref<Node> main = Node::FindInScene("Main");
    mInstance = (main ? main : Node::Create("Main"))->Add<ResourceImages>();
    LoadImages();
    return mInstance;
}

void ResourceImages::LoadImages() {
    for (const std::filesystem::path& folder : ArtFoldersFrom("Images")) {
        // The set gives the folders in sorted order and emplace never replaces an entry, which
        // decides between sprites of equal name.
        for (const SpritePtr& sprite : Engine::LoadAtlas(folder.string())) mImageDic->emplace(sprite->Name(), sprite);
    }
}

SpritePtr ResourceImages::GetSprite(std::string_view spriteName) const {
    const auto found = mImageDic->find(spriteName);
    return found == mImageDic->end() ? nullptr : found->second;
}

}  // namespace Obrim

// Finds sprites and models by their resource paths, and keeps those that were loaded. For the main thread only.

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/art/model_file.h"
#include "engine/art/sprite_list.h"
#include "engine/core/error.h"
#include "engine/resources/resource_files.h"

namespace Engine {
namespace {

// Keeps resources by path, as shared pointers. A failed read is not kept, so the next request for
// that path tries again.
template <class Resource>
class ArtCache {
public:
    using Pointer = std::shared_ptr<const Resource>;

    // What `read` throws is reported, and gives none.
    template <class Read>
    Pointer Get(std::string_view path, Read read) {
        const std::string key(path);
        if (const auto found = mLoaded.find(key); found != mLoaded.end()) return found->second;
        // Reading one resource can ask for others. A path that is asked for while it is still
        // being read leads back to itself, and would recurse without end.
        if (!mBeingRead.insert(key).second) {
            ReportError(fmt::format("\"{}\" is made from itself", path));
            return nullptr;
        }
        Pointer resource;
        Guarded([&] { resource = read(); });
        mBeingRead.erase(key);
        if (resource) mLoaded.emplace(key, resource);
        return resource;
    }

    void ReleaseUnused() {
        // A count of 1 means that the map's own pointer is the last one.
        std::erase_if(mLoaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    std::map<std::string, Pointer> mLoaded;
    std::set<std::string> mBeingRead;
};

ArtCache<Sprite> sSprites;
ArtCache<SpriteList> sSpriteLists;
ArtCache<Model> sModels;
int64_t sModelsRead = 0;

std::shared_ptr<const SpriteList> LoadSpriteList(const std::filesystem::path& folder) {
    return sSpriteLists.Get(folder.string(), [&] {
        const auto file = ResourceFiles::Find("art", (folder / "sprites").string(), ".xml");
        return file ? std::make_shared<SpriteList>(*file, folder.string()) : nullptr;
    });
}

SpritePtr ReadSprite(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    // A drawing of its own goes before an entry of the same name in the folder's list.
    if (const auto file = ResourceFiles::Find("art", path.string(), ".svg")) {
        return SpriteOf(name, ArtFile(*file, "svg"));
    }
    const auto list = LoadSpriteList(path.parent_path());
    return list ? list->Build(name) : nullptr;
}

}  // namespace

void Sprite::RasteriseColumns(int left, int columnCount, Bitmap& whole) const {
    // Draws the whole picture and keeps only the wanted columns, so even a narrow strip costs a
    // full drawing.
    CopyColumns(Rasterise(whole.width, whole.height), left, columnCount, whole, left);
}

SpritePtr LoadSprite(std::string_view path) {
    return sSprites.Get(path, [path] { return ReadSprite(path); });
}

std::vector<SpritePtr> LoadAtlas(std::string_view path) {
    const auto folder = ResourceFiles::Find("art", path);
    if (!folder) return {};

    // As a set, it gives a name found both as a drawing and in the list only once, and puts the
    // sprites in order of name rather than of the directory.
    std::set<std::string> names;
    std::error_code notAFolder;
    // With the error code, a path that cannot be opened as a folder gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, notAFolder)) {
        if (entry.path().extension() == ".svg") names.insert(entry.path().stem().string());
    }
    if (const auto list = LoadSpriteList(path)) {
        for (const std::string& name : list->Names()) names.insert(name);
    }

    std::vector<SpritePtr> sprites;
    for (const std::string& name : names) {
        // A sprite that cannot be loaded is left out, and the rest of the atlas still comes
        // through.
        if (SpritePtr sprite = LoadSprite((std::filesystem::path(path) / name).string())) sprites.push_back(sprite);
    }
    return sprites;
}

ModelPtr LoadModel(std::string_view path) {
    return sModels.Get(path, [path] {
        const auto file = ResourceFiles::Find("models", path, ".xml");
        if (!file) return ModelPtr();
        // Counts the reads begun, including those that then fail; models served from the cache do
        // not count.
        ++sModelsRead;
        return ModelPtr(std::make_shared<Model>(ReadModel(*file)));
    });
}

int64_t ModelsRead() {
    return sModelsRead;
}

void ReleaseUnusedSprites() {
    // Sprites are gone through before models, so one that only a model released here was holding
    // stays until the next call.
    sSprites.ReleaseUnused();
    sSpriteLists.ReleaseUnused();
    sModels.ReleaseUnused();
}

}  // namespace Engine

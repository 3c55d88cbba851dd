/*
 * Loads sounds and texts from the resource files, and loads an asset of unknown kind by trying one
 * loader after another until one gives a result.
 */
#include "engine/resources/bundles/asset.h"

#include "engine/platform/storage.h"
#include "engine/resources/resource_files.h"

namespace Engine {
namespace {

std::optional<std::string> ReadResource(std::string_view kind, std::string_view path, std::string_view extension) {
    const auto file = ResourceFiles::Find(kind, path, extension);
    // A file that is found but cannot be read counts as missing.
    return file ? ReadFile(*file) : std::nullopt;
}

}  // namespace

AudioClipPtr LoadAudioClip(std::string_view path) {
    auto wave = ReadResource("sounds", path, ".wav");
    if (!wave) return nullptr;
    return std::make_shared<AudioClip>(AudioClip{std::filesystem::path(path).filename(), std::move(*wave)});
}

BytesPtr LoadText(std::string_view path) {
    // The order decides where both exist: the ".txt" file hides the ".json" one.
    for (const std::string_view extension : {".txt", ".json"}) {
        if (auto text = ReadResource("texts", path, extension)) return std::make_shared<std::string>(std::move(*text));
    }
    return nullptr;
}

Asset LoadAsset(std::string_view path) {
    // A path shared by several kinds gives the first in this order, so a template hides a sprite
    // of the same path.
    if (TemplatePtr layout = LoadTemplate(path)) return layout;
    if (SpritePtr sprite = LoadSprite(path)) return sprite;
    if (AudioClipPtr sound = LoadAudioClip(path)) return sound;
    return LoadText(path);
}

}  // namespace Engine

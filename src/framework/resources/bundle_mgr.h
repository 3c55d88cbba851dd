#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "framework/resources/bundle_load.h"
#include "framework/scenes/component_singleton.h"

// Loads the built-in resources by path; a missing one gives an empty result. The instance holds the caches of one
// scene, and the functions find it themselves.
//
//     Ref<Node> page = BundleMgr::LoadBundleAsset("Prefabs/Main/mainBg", parent);
//     Ref<HeroItem> hero = BundleMgr::LoadBundleAsset<HeroItem>("Prefabs/Battle/HeroItem", parent);
//     SpritePtr logo = BundleMgr::LoadSprite("Images/MainImage/logo_En");
//     SpritePtr gold = BundleMgr::LoadSpriteByRes("SpriteAtlas/Main", "gold");
class BundleMgr final : public Obrim::ComponentSingleton<BundleMgr> {
public:
    // A live copy of a template with its own local placement, named goName or else as the last segment of the path.
    static Ref<Node> LoadBundleAsset(std::string_view path, Node* parent = nullptr, std::string_view goName = {});
    // The same at a position in the world.
    static Ref<Node> LoadBundleAsset(std::string_view path, Node* parent, Vec3 pos, std::string_view goName = {});
    // The same, giving the T on the copy's root.
    template <std::derived_from<Component> T>
    static Ref<T> LoadBundleAsset(std::string_view path, Node* parent = nullptr, std::string_view goName = {}) {
        const Ref<Node> copy = LoadBundleAsset(path, parent, goName);
        return copy ? copy->Get<T>() : nullptr;
    }

    // A copy without a parent; a miss is logged. With isCatch, later calls in this scene give that very copy.
    static Ref<Node> LoadResource(std::string_view path, bool isCatch);
    static Ref<Node> LoadUIAsset(std::string_view path, bool isCatch);

    static SpritePtr LoadSprite(std::string_view path);
    static SpritePtr LoadSpriteByRes(std::string_view atlasPath, std::string_view spriteName);
    // From the sheet "SpriteSheets/" + atlasName.
    static SpritePtr LoadBundleAsset(std::string_view atlasName, std::string_view spriteName);
    static void DeleteAtlas(const std::string& sheetPath);

    static std::string_view SubString(std::string_view path) { return Obrim::BundleLoad::SubString(path); }

private:
    // An atlas is read sprite by sprite, as they are asked for.
    using Atlas = std::map<std::string, SpritePtr, std::less<>>;

    static SpritePtr SpriteFormAtlas(const std::vector<SpritePtr>& sheet, std::string_view spriteName);

    static constexpr std::string_view mAtlasPath = "SpriteSheets/{0}";

    std::map<std::string, Ref<Node>> mHT;
    std::map<std::string, Atlas> mAtlasDic;
    std::map<std::string, std::vector<SpritePtr>> m_pAtlasDic;
};

/*
 * Hands out nodes and sprites by path, mostly through BundleLoad, and caches some of them on the
 * scene's instance. Nodes are cached by full path on request, single sprites per atlas as they are
 * asked for, and sprite sheets whole at their first use. Misses in the cached node and sprite
 * lookups are logged and give an empty result.
 */
#include "framework/resources/bundle_mgr.h"

#include <spdlog/spdlog.h>

#include "framework/debug/xdebug.h"

Ref<Node> BundleMgr::LoadBundleAsset(std::string_view path, Node* parent, std::string_view goName) {
    return Obrim::BundleLoad::instance()->LoadBundle(path, parent, goName);
}

Ref<Node> BundleMgr::LoadBundleAsset(std::string_view path, Node* parent, Vec3 pos, std::string_view goName) {
    return Obrim::BundleLoad::instance()->LoadBundle(path, parent, pos, goName);
}

Ref<Node> BundleMgr::LoadResource(std::string_view path, bool isCatch) {
    auto& kept = instance()->mHT;
    // The cache is consulted whatever isCatch says; the flag only decides whether a new copy is
    // stored.
    if (const auto hit = kept.find(std::string(path)); hit != kept.end()) return hit->second;

    const Ref<Node> copy = LoadBundleAsset(path);
    if (!copy) spdlog::error("BundleMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path={}", path);
    if (copy && isCatch) kept.emplace(path, copy);
    return copy;
}

Ref<Node> BundleMgr::LoadUIAsset(std::string_view path, bool isCatch) {
    const Ref<Node> copy = LoadResource(path, isCatch);
    if (!copy) spdlog::error("BundleMgr/LoadAsset()/克隆资源不成功，请检查。 path={}", path);
    return copy;
}

SpritePtr BundleMgr::LoadSprite(std::string_view path) {
    // BundleLoad's instance is searched for in the current world, so without a world the built-in
    // loader is called directly.
    if (!Engine::World::Exists()) return Engine::LoadSprite(path);
    return Obrim::BundleLoad::instance()->Load(path, Engine::LoadSprite);
}

SpritePtr BundleMgr::LoadSpriteByRes(std::string_view atlasPath, std::string_view spriteName) {
    // The key is the last segment alone: "SpriteAtlas/Main" is kept under "Main", so atlas paths
    // must differ in that segment.
    Atlas& atlas = instance()->mAtlasDic[std::string(SubString(atlasPath))];
    if (const auto hit = atlas.find(spriteName); hit != atlas.end()) return hit->second;

    const SpritePtr sprite = LoadSprite(Format("{0}/{1}", atlasPath, spriteName));
    if (sprite) return atlas.emplace(spriteName, sprite).first->second;
    XDebug::LogWarningFormat("ERROR　图集丢失 检测{0}下是否有{1}", atlasPath, spriteName);
    return nullptr;
}

SpritePtr BundleMgr::LoadBundleAsset(std::string_view atlasName, std::string_view spriteName) {
    const auto [sheet, isNew] = instance()->m_pAtlasDic.try_emplace(Format(mAtlasPath, atlasName));
    // Loaded once per sheet path; the result stays, even when it holds no sprites, until
    // DeleteAtlas removes it.
    if (isNew) sheet->second = Engine::LoadAtlas(sheet->first);
    return SpriteFormAtlas(sheet->second, spriteName);
}

void BundleMgr::DeleteAtlas(const std::string& sheetPath) {
    // The key is the full path, such as "SpriteSheets/Main", not the bare atlas name.
    instance()->m_pAtlasDic.erase(sheetPath);
}

SpritePtr BundleMgr::SpriteFormAtlas(const std::vector<SpritePtr>& sheet, std::string_view spriteName) {
    for (const SpritePtr& sprite : sheet) {
        if (sprite->Name() == spriteName) return sprite;
    }
    spdlog::warn("图片名:{};在图集中找不到", spriteName);
    return nullptr;
}

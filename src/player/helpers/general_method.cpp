/*
 * Gathers small helpers that screens share: finding sprites and names, checking whether a card can
 * be improved, splitting selections, listing shop goods and handling nodes. Most of the picture
 * getters go through SpriteOrDefault, which tries the wanted name and then a fallback in the same
 * folder. The card and shop helpers read the player through XRole and the static rows through the
 * config tables. No state is kept here between calls.
 */
#include "player/helpers/general_method.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/cfg_mgr.h"
#include "data/rules/safe_numbers.h"
#include "data/x_consts.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/text/translator.h"
#include "player/xrole.h"

namespace Obrim::XMainGeneralMethod {
namespace {

// The position in each of these tables is the tag value in the item row, so the order must follow
// the config: hero type 5 reads "heroType_Healer".
constexpr std::array mArrHeroTypeResName{"heroType_None",     "heroType_Attack",   "heroType_Balanced",
                                         "heroType_Defender", "heroType_Guardian", "heroType_Healer",
                                         "heroType_Mage",     "heroType_Warrior"};
constexpr std::array mArrHeroRaceResName{"heroRace_None", "heroRace_Human", "heroRace_Robot"};
constexpr std::array mArrHeroSubResName{"heroSub_None"};
constexpr std::array mArrElement{"type_0_0", "type_1_0", "type_2_0", "type_3_0", "type_4_0", "type_5_0"};

constexpr char KGearIconAtlas[] = "SpriteAtlas/GearIcon";
// Names of the child nodes that DestroyChild leaves standing. Renaming such a node in a panel
// without changing this list would get it destroyed.
constexpr std::array<std::string_view, 6> KSceneryNames{"Camera", "beijingban", "Quad", "left", "right", "center"};

// The default is looked up only when the first lookup gives nothing. Its own result is returned
// unchecked, so a caller may still get null.
SpritePtr SpriteOrDefault(const std::string& folder, const std::string& name, const std::string& defaultName) {
    const SpritePtr sprite = GetResourcesSprite(folder, name);
    return sprite ? sprite : GetResourcesSprite(folder, defaultName);
}

std::string NameAt(std::span<const char* const> names, int32_t index) {
    // The check covers both ends, since the index comes straight from config data. A value outside
    // the table gives an empty name, which means no icon.
    return index >= 0 && index < std::ssize(names) ? names[index] : "";
}

// The first tag that is set decides, in the order type, race, sub, element. A row with hero type 6
// and race 1 gives "heroType_Mage", and the race is not looked at.
std::string CornerIconName(const Config::item::Record& row) {
    if (row.cond_tag_herotype() != 0) return NameAt(mArrHeroTypeResName, row.cond_tag_herotype());
    if (row.cond_tag_herorace() != 0) return NameAt(mArrHeroRaceResName, row.cond_tag_herorace());
    if (row.cond_tag_herosub() != 0) return NameAt(mArrHeroSubResName, row.cond_tag_herosub());
    return row.element_type() != 0 ? NameAt(mArrElement, row.element_type()) : "";
}

}  // namespace

// ---- Sprites and texts

SpritePtr GetMainAtlasSprite(const std::string& name) {
    // No default stands in for a missing picture here, unlike in the getters that use
    // SpriteOrDefault.
    return BundleMgr::LoadSpriteByRes(XConsts::SpriteAtlas_Main, name);
}

SpritePtr GetResourcesSprite(const std::string& path, const std::string& name) {
    // Folder and name are joined as they stand, so `path` has to bring its own separator.
    return BundleMgr::LoadSprite(path + name);
}

SpritePtr GetHeroCard(const std::string& name) {
    return SpriteOrDefault(XConsts::ResourcesSpriteHeroCard, name, "default_card");
}

SpritePtr GetHeroHead(const std::string& name) {
    return SpriteOrDefault(XConsts::ResourcesSpriteHeroHead, name, "default_head");
}

SpritePtr GetRelics(const std::string& name) {
    return SpriteOrDefault(XConsts::ResourcesSpriteRelics, name, "default_gear_card");
}

SpritePtr GetCatalysts(const std::string& name) {
    return SpriteOrDefault(XConsts::ResourcesSpriteCatalysts, name, "default_catalysts_card");
}

SpritePtr GetLoot(const std::string& name) {
    return SpriteOrDefault(XConsts::ResourcesSpriteloot, name, "default_loot_card");
}

SpritePtr GetHeroSKillIcon(const std::string& name) {
    return SpriteOrDefault(XConsts::ResourcesSpriteHeroSkill, name, "default_hero_skill");
}

AtlasSprite GetGearLeftSprite(const Config::item::Record& row) {
    // A row with element 2 and no hero tag gives "type_2_0" in the battle atlas. A row with hero
    // type 6 and element 0 gives "heroType_Mage" in the gear atlas.
    return {row.element_type() != 0 ? XConsts::SpriteAtlas_Battle : KGearIconAtlas, CornerIconName(row)};
}

std::string GetStringByColor(std::string_view color, std::string_view content) {
    return fmt::format("<color={}>{}</color>", color, content);
}

std::string GetItemTypeName(Msg::TItemType type, int32_t coinId) {
    if (type == Msg::EGem) return "Gem";
    if (type == Msg::EGold) return "Gold";
    // Covers the energies and every type numbered after them, so a new type's place in the enum
    // decides whether it lands here.
    if (type >= Msg::EPVE_Energy) return XConsts::GetItemTypeName(type);
    // `coinId` matters only for loot, where it picks the config row whose name is translated.
    const ItemRow loot = type == Msg::ELoot ? XRole::_GetStaticItem(coinId) : nullptr;
    return loot ? LM::Get(loot->name()) : "";
}

// ---- Cards, loot and goods

bool IsPossibleEvolve(const Msg::Item& item) {
    // Fails at the first thing that is short: the config row, then the gold, then each material in
    // turn. It only checks and spends nothing.
    const XRole& role = *XRole::instance();
    const ItemRow recipe = XRole::_GetStaticItem(item.static_id());
    if (!recipe || role.GetItemNum(Msg::EGold) < XRole::GetEvolveMoney(item)) return false;
    for (int i = 0; i < recipe->material_ids_size(); ++i) {
        const int32_t owned = role.GetItemAnyway(Msg::ECatalyst, recipe->material_ids(i))->nums();
        // Ids and amounts are paired by position. If the row asks for 3 and 5 and the player owns
        // 3 and 4, the second pair fails.
        if (owned < EntryOr(recipe->material_nums(), i, "material_nums")) return false;
    }
    return true;
}

bool IsPossibleAwaken(const Msg::Item& hero, const ItemList& heroes, int* num) {
    const auto copies = static_cast<int>(std::ranges::count(heroes, hero.static_id(), &Msg::Item::static_id));
    // Written before the result is known, so the caller gets the count even when the answer is no.
    if (num) *num = copies;
    // The hero is expected to be in the list and counts as one copy, so awakening takes at least
    // two.
    return copies > 1;
}

bool IsShowLoot(int32_t staticId) {
    return std::ranges::count(XConsts::_ExpHeroCard, staticId) > 0;
}

bool IsShowLootForRelics(int32_t staticId) {
    return staticId == XConsts::ExpRelicsCard;
}

int GetSelectLootNum(std::span<const int32_t> ids, int32_t id) {
    return static_cast<int>(std::ranges::count(ids, id));
}

Feed GetNewListSelectIdByRemoveLootId(std::span<const int32_t> selectedIds, std::span<const int32_t> staticIds) {
    Feed feed;
    // Stops at the shorter list, so a selected id without a static id is left out of both parts.
    // If the second of 11, 12 and 13 is an experience card, mCards gets 11 and 13 and mLoots gets
    // 12.
    for (size_t i = 0; i < std::min(selectedIds.size(), staticIds.size()); ++i) {
        (IsShowLoot(staticIds[i]) ? feed.mLoots : feed.mCards).push_back(selectedIds[i]);
    }
    return feed;
}

ShopGoods GetListGoods(int32_t shopId) {
    ShopGoods goods;
    for (const EventGoodRow& row : CfgMgr::Tables().Rows<Config::event_goods>()) {
        if (row->shop_id() != shopId) continue;
        const auto type = static_cast<Msg::TItemType>(row->item_type());
        // Both lists grow together, so the same index means the same offer in mRows and mItems.
        goods.mRows.push_back(row);
        goods.mItems.push_back(XRole::instance()->GetItemAnyway(type, row->item_id()));
    }
    return goods;
}

// ---- Nodes

void DestroyChild(Node& parent) {
    for (const Ref<Node>& child : parent.Children()) {
        // Looks at direct children only, and the name must match exactly to be spared.
        if (std::ranges::count(KSceneryNames, child->Name()) == 0) child->Destroy();
    }
}

std::vector<Ref<Node>> LoadMainPrefabs(int count, const std::string& resName) {
    std::vector<Ref<Node>> roots;
    // A negative count would turn into a huge size for reserve, so it is raised to 0. The loop
    // then does not run and the result is empty.
    roots.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) roots.push_back(BundleMgr::LoadBundleAsset(XConsts::Prefabs_Main + resName));
    return roots;
}

}  // namespace Obrim::XMainGeneralMethod

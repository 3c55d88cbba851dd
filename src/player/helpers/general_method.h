#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rows.h"
#include "engine/engine.h"
#include "player/player_types.h"

// Rules that many screens share. They read the record in use; "the current team" is XRole::sCurFormationIndex. Where a
// function takes `viewed`, it reads that player's record instead, such as the one that the profile window shows.
namespace Obrim::XMainGeneralMethod {

// The player level from which each relic slot can be used.
inline constexpr std::array<int32_t, KFormationSlots> mArrUnlockLevel{12, 15, 20, 30, 40};

// By Msg::TElement.
inline constexpr std::array<std::string_view, Msg::ECount> mArrElementNameColor{"#F62424FF", "#4FD450FF", "#09B7C7FF",
                                                                                "#E8E330FF", "#B050ECFF", "#EC39C2FF"};

// ---- Sprites and texts. A missing picture gives the default one of its family.

SpritePtr GetMainAtlasSprite(const std::string& name);
SpritePtr GetHeroCard(const std::string& name);
SpritePtr GetHeroHead(const std::string& name);
SpritePtr GetRelics(const std::string& name);
SpritePtr GetCatalysts(const std::string& name);
SpritePtr GetLoot(const std::string& name);
SpritePtr GetHeroSKillIcon(const std::string& name);
SpritePtr GetResourcesSprite(const std::string& path, const std::string& name);

struct AtlasSprite {
    std::string mAtlas;
    // Empty for none.
    std::string mName;

    bool operator==(const AtlasSprite&) const = default;
};

// The corner icon of a relic, which tells what heroes it is for.
AtlasSprite GetGearLeftSprite(const Config::item::Record& row);

std::string GetStringByColor(std::string_view color, std::string_view content);
// The name of something that prices are paid in; empty for any other type.
std::string GetItemTypeName(Msg::TItemType type, int32_t coinId);

// ---- Teams

// Whether a hero or relic stands in any team, or in the given one.
bool GetIfInTheFormation(Msg::TItemType type, int32_t id);
bool GetIfInTheFormation(Msg::TItemType type, int32_t id, int formationIndex);

// What XRole::ReqChangeFormation takes to move a card to a slot of the current team. An id of 0 empties the slot.
FormationIds ExtractMothedGetFormationArr(Msg::TItemType type, int slot, int32_t id);
// The same to empty the current team.
FormationIds ExtractMothedGetFormationArr(Msg::TItemType type);

struct TeamSums {
    // The heroes' attack by Msg::TElement.
    std::array<int32_t, Msg::ECount> mAttacks{};
    // Over heroes and relics.
    int32_t mPwr = 0;
    int32_t mHp = 0;
    int32_t mRecovery = 0;
    std::string mTeamName;
};

// Of the current team, or of one of another player's.
TeamSums GetElementDamagePwrHp();
TeamSums GetElementDamagePwrHp(const RoleInfoPtr& viewed, const Msg::Formation& formation);

struct LineUpRelics {
    ItemList mRelics;
    // Where `item` stands among them; always -1 without a viewed player.
    int mIndex = -1;
};

// The relics of the current team, without its empty slots.
LineUpRelics GetLineUpRelicsData(const Msg::Item& item, const RoleInfoPtr& viewed = nullptr);
// A relic's slot in the current team, or its place in a list. A miss is logged and gives -1.
int GetLineUpRelicsIndex(int32_t id, const RoleInfoPtr& viewed = nullptr);
int GetRelicsIndex(int32_t id, const ItemList& relics);
// A miss gives 0.
int GetLineUpCardIndex(const Msg::Item& item, const ItemList& cards);
int GetLineUpCardIndex(const Msg::Item& item, std::span<const int32_t> heroIds);

// ---- Cards, loot and goods

// Whether the player has the gold and the catalysts.
bool IsPossibleEvolve(const Msg::Item& item);
// Whether the list holds a second copy of the hero; `num` receives the number of copies, the hero included.
bool IsPossibleAwaken(const Msg::Item& hero, const ItemList& heroes, int* num = nullptr);

// Whether this is an experience card, or the one for relics.
bool IsShowLoot(int32_t staticId);
bool IsShowLootForRelics(int32_t staticId);
int GetSelectLootNum(std::span<const int32_t> ids, int32_t id);

struct Feed {
    std::vector<int32_t> mCards;
    std::vector<int32_t> mLoots;
};

// Parts a selection into cards and experience cards, by the static id at the same position.
Feed GetNewListSelectIdByRemoveLootId(std::span<const int32_t> selectedIds, std::span<const int32_t> staticIds);

struct ShopGoods {
    std::vector<EventGoodRow> mRows;
    // For each row, the owned item or a blank one.
    ItemList mItems;
};

ShopGoods GetListGoods(int32_t shopId);

// ---- Nodes

// Spares the fixed scenery of a panel.
void DestroyChild(Node& parent);

// New roots from the template of this name under "Prefabs/Main/".
std::vector<Ref<Node>> LoadMainPrefabs(int count, const std::string& resName);

// The T of each such root, under the keys "0", "1", ...
template <class T>
std::map<std::string, Ref<T>> GetDicStrItem(int count, const std::string& resName) {
    std::map<std::string, Ref<T>> items;
    for (const Ref<Node>& node : LoadMainPrefabs(count, resName)) {
        items.emplace(std::to_string(items.size()), node->template Get<T>());
    }
    return items;
}

}  // namespace Obrim::XMainGeneralMethod

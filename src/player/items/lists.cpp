/*
 * Finds the player's items and their table rows, works out card stats and puts the lists in order
 * for display. Lookups go through ItemRows, which picks the list of one item type from the record.
 * Stats are kept in a cache by type and id, with a separate one for another player's record.
 * GetSortedListByItemType ties these together: it refreshes the cache, filters, sorts by the
 * cached values and then gives the guide's hero its special place.
 */
#include <algorithm>

#include "data/cfg_mgr.h"
#include "data/x_game_config.h"
#include "framework/debug/xdebug.h"
#include "framework/text/translator.h"
#include "player/xrole.h"

namespace {

bool IsGuideFeedingHero(const ItemPtr& item) {
    return item->static_id() == XGameConfig::KHeroStaticID_ForLevelup;
}

}  // namespace

// The type is used as an index into items_ary, so it has to be an item kind and within the lists
// that the record really has. Otherwise the empty list of the default instance is returned, which
// lives as long as the program and so is fine to return by reference.
const RepeatedRows<Msg::Item>& XRole::ItemRows(Msg::TItemType type) const {
    const bool hasList = XGameConfig::IsItemKind(type) && type < ExtendInfo().items_ary_size();
    return (hasList ? ExtendInfo().items_ary(type) : Msg::Items::default_instance()).item_ary();
}

ItemList XRole::GetItemsByItemType(Msg::TItemType type) const {
    return RowsOf(RoleInfo(), ItemRows(type));
}

ItemPtr XRole::GetItem(Msg::TItemType type, int32_t id) const {
    return Record().Find(ItemRows(type), &Msg::Item::id, id);
}

// Stands in for GetItem where a null would be a nuisance: an item that is not held comes back as a
// stack of 0 at level 1. That blank is not added to the record.
ItemPtr XRole::GetItemAnyway(Msg::TItemType type, int32_t id) const {
    if (ItemPtr owned = GetItem(type, id)) return owned;
    const ItemPtr blank = CopyOf(NewStack(type, id, 0));
    blank->set_powerup_level(1);
    return blank;
}

// The result is null for an unknown id, after logging it, so callers have to test it.
ItemRow XRole::_GetStaticItem(int32_t staticId) {
    ItemRow row = CfgMgr::Tables().TryFind<Config::item>(staticId);
    if (!row) XDebug::LogErrorFormat("not find config.item {0}", staticId);
    return row;
}

// ---- Stats

ItemDynamicDataPtr XRole::GetDynamicData(const ItemPtr& item) {
    return XGameConfig::GetDynamicData(item);
}

// Empty slots and cards that are not held are left out, so a position in the result is not a slot
// number. Slots 4, 0, 9 with only 9 held give a single entry.
std::vector<ItemDynamicDataPtr> XRole::GetSlotStats(Msg::TItemType type, const SlotIds& ids) const {
    std::vector<ItemDynamicDataPtr> stats;
    for (const int32_t id : ids) {
        if (const ItemPtr card = id > 0 ? GetItem(type, id) : nullptr) stats.push_back(GetDynamicData(card));
    }
    return stats;
}

// Caches are keyed by type and id alone, and two players can have the same ids. Sharing one cache
// would show one player's stats on the other's cards.
XRole::StatCaches& XRole::ItemDynamicDataCaches() {
    return mOtherRoleInfo ? mOtherItemDynamicDataCaches : mItemDynamicDataCaches;
}

// Stats are worked out at the first request and reused after that, even if the card has changed
// since. RefreshDyanmicData is what replaces an outdated entry.
ItemDynamicDataPtr XRole::GetDynamicDataFromCache(const ItemPtr& item) {
    if (!XGameConfig::IsItemKind(item->type())) return GetDynamicData(item);
    ItemDynamicDataPtr& cached = ItemDynamicDataCaches()[item->type()][item->id()];
    if (!cached) cached = GetDynamicData(item);
    return cached;
}

void XRole::RefreshDyanmicData(const ItemPtr& item) {
    if (mOtherRoleInfo || !XGameConfig::IsItemKind(item->type())) return;
    mItemDynamicDataCaches[item->type()][item->id()] = GetDynamicData(item);
}

void XRole::RefreshItemDyanmicDataCache(Msg::TItemType type) {
    if (!XGameConfig::HasDynamicData(type)) return;
    for (const ItemPtr& item : GetItemsByItemType(type)) RefreshDyanmicData(item);
}

std::string XRole::GetGearDesc(const ItemPtr& relic) {
    const ItemDynamicDataPtr stats = GetDynamicData(relic);
    if (!stats->mRecord) return {};
    std::string text = LM::Get(stats->mRecord->des());
    text = ReplaceAll(text, "{{ATK}}", ToText(stats->mAttack));
    text = ReplaceAll(text, "{{HP}}", ToText(stats->mHp));
    text = ReplaceAll(text, "{{REC}}", ToText(stats->mRecovery));
    return text;
}

// ---- Sorting

int32_t XRole::_GetSortValue(const ItemPtr& item, TSortType sortType) {
    // Kinds without stats all yield 0, so sorting them by a stat leaves their order as it was.
    const auto stat = [&](int32_t CardStats::*field) {
        return XGameConfig::HasDynamicData(item->type()) ? (*GetDynamicDataFromCache(item)).*field : 0;
    };
    switch (sortType) {
        case TSortType::IDOrder: return item->id();
        case TSortType::Power: return stat(&CardStats::mPwr);
        case TSortType::Attack: return stat(&CardStats::mAttack);
        case TSortType::Health: return stat(&CardStats::mHp);
        case TSortType::Recovery: return stat(&CardStats::mRecovery);
        case TSortType::Level: return item->powerup_level();
        case TSortType::Rarity: {
            const ItemRow row = _GetStaticItem(item->static_id());
            return row ? row->cur_star() : 0;
        }
        default: XDebug::LogWarning("not support %d"); return item->id();
    }
}

std::strong_ordering XRole::_CompareItem(const ItemPtr& first, const ItemPtr& second, TSortType sortType) {
    return _GetSortValue(first, sortType) <=> _GetSortValue(second, sortType);
}

ItemList XRole::GetSortedListByItemType(Msg::TItemType type, TSortType sortType, TSortOrder order,
                                        const ItemFilter& match, bool contained99993) {
    // The comparisons below read the cache many times, so it is brought up to date once, before
    // sorting.
    RefreshItemDyanmicDataCache(type);
    const bool isGuidePending = !IsGuideDone(Msg::EGuild_Upgrade);

    ItemList items = GetItemsByItemType(type);
    if (match) std::erase_if(items, [&](const ItemPtr& item) { return !match(*item); });
    // While the power-up step is open, the feeding hero is hidden from lists that do not ask for
    // it. Lists that do ask get it in front, whatever the sort order.
    if (isGuidePending && !contained99993) std::erase_if(items, IsGuideFeedingHero);

    // Stable, so that equal cards do not swap places each time a list is filled.
    std::ranges::stable_sort(items, [&](const ItemPtr& first, const ItemPtr& second) {
        const std::strong_ordering comparison = _CompareItem(first, second, sortType);
        // Descending order uses the opposite comparison instead of reversing the sorted list,
        // which would also turn around the equal cards.
        return order == TSortOrder::EAsc ? std::is_lt(comparison) : std::is_gt(comparison);
    });

    if (isGuidePending) {
        const auto feedingHero = std::ranges::find_if(items, IsGuideFeedingHero);
        // Moves that one hero to the front and shifts the ones before it by one place, so A, B, F,
        // C becomes F, A, B, C.
        if (feedingHero != items.end()) std::rotate(items.begin(), feedingHero, feedingHero + 1);
    }
    return items;
}

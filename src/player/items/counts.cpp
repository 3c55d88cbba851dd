/*
 * Reads and changes every amount the player owns, whether it is a field of the record, a row in an
 * item list or an energy. AddItemNum is the common entry: it sends each type to the code for its
 * kind of storage, and SubItemNum, AddItems and AddAwardItemList lead into it. Changes to fields
 * and energies post a notification, while changes to item rows mark the type as dirty. The level
 * is derived from the experience, so setting or adding experience also sets the level.
 */
#include <algorithm>
#include <array>

#include "data/cfg_mgr.h"
#include "data/rules/game_rules.h"
#include "data/rules/safe_numbers.h"
#include "framework/debug/xdebug.h"
#include "framework/text/translator.h"
#include "framework/util/data_dirty.h"
#include "framework/util/xtools.h"
#include "messages/enum_names.h"
#include "player/xrole.h"

namespace {

// An amount that is a field of the record itself.
struct Counter {
    Msg::TItemType mType;
    // Pointers to the accessors of the record let one piece of code serve every amount in
    // KCounters.
    int32_t (Msg::RoleInfo::*mGet)() const;
    void (Msg::RoleInfo::*mSet)(int32_t);
    NotificationMsg mNotification;
};

// A new amount of this sort needs a line here, or FindCounter logs it and reads and writes of it
// do nothing.
constexpr std::array<Counter, 6> KCounters{{
    {Msg::EGold, &Msg::RoleInfo::gold, &Msg::RoleInfo::set_gold, NotificationMsg::GOLD},
    {Msg::EGem, &Msg::RoleInfo::gem, &Msg::RoleInfo::set_gem, NotificationMsg::GEM},
    {Msg::EExp, &Msg::RoleInfo::exp, &Msg::RoleInfo::set_exp, NotificationMsg::EXP},
    {Msg::ELevel, &Msg::RoleInfo::level, &Msg::RoleInfo::set_level, NotificationMsg::LEVEL},
    {Msg::EVipXp, &Msg::RoleInfo::vipxp, &Msg::RoleInfo::set_vipxp, NotificationMsg::VipXp},
    {Msg::EGuildGemGifts, &Msg::RoleInfo::gemgiftnums, &Msg::RoleInfo::set_gemgiftnums, NotificationMsg::GuildGemGifts},
}};

// Any other type is logged and gives none.
const Counter* FindCounter(Msg::TItemType type) {
    const auto* counter = std::ranges::find(KCounters, type, &Counter::mType);
    if (counter != KCounters.end()) return counter;
    XDebug::LogErrorFormat("Unrecognize itemtype {0}", Messages::TextName(type));
    return nullptr;
}

bool IsEnergy(Msg::TItemType type) {
    // Relies on the energies standing side by side in the enum, from EPVE_Energy to EGearEnergy.
    return type >= Msg::EPVE_Energy && type <= Msg::EGearEnergy;
}

void LogMissingItem(Msg::TItemType type, int32_t id) {
    XDebug::LogErrorFormat("item is null {0} {1}", Messages::TextName(type), id);
}

void LogMissingEnergy(Msg::TItemType type) {
    XDebug::LogErrorFormat("The record has no energy {0}", Messages::TextName(type));
}

}  // namespace

int32_t XRole::GetItemNum(Msg::TItemType type, int32_t id) const {
    // Loot is the one type here for which `id` matters, since each kind has its own row. The
    // others are single fields of the record.
    if (type == Msg::ELoot) return GetItemAnyway(type, id)->nums();
    const Counter* counter = FindCounter(type);
    return counter ? std::invoke(counter->mGet, *RoleInfo()) : 0;
}

void XRole::SetItemNum(Msg::TItemType type, int32_t, int32_t num) {
    const Counter* counter = FindCounter(type);
    if (!counter) return;
    // Has to be read before the write, or the old and new amounts would be equal and no
    // notification would go out.
    const bool hasChanged = num != GetItemNum(type);
    std::invoke(counter->mSet, *RoleInfo(), num);
    // Brings the level in line before the experience notification is posted. This calls SetItemNum
    // again with ELevel, which does not come back here.
    if (type == Msg::EExp) RecalRemainExp();
    if (hasChanged) UINotificationCenter::Instance().PostNotification(counter->mNotification);
}

void XRole::AddItemNum(Msg::TItemType type, int32_t id, int32_t delta, const Msg::Item* item) {
    // The order decides the storage: item rows first, then energies, and what remains must be in
    // KCounters. `id` and `item` matter only for the rows.
    if (GameRules::IsItemKind(type)) return AddToItemRow(type, id, delta, item);
    if (IsEnergy(type)) return AddToEnergy(type, delta);

    const Counter* counter = FindCounter(type);
    if (!counter) return;
    // Added in 64 bits, because 2,000,000,000 plus 500,000,000 is already more than an int32_t can
    // hold.
    std::invoke(counter->mSet, *RoleInfo(), Saturate(int64_t{GetItemNum(type)} + delta));
    if (type == Msg::EExp) RecalRemainExp();
    if (type == Msg::ELevel) RefreshPveEnergyByLevel();
    if (delta != 0) UINotificationCenter::Instance().PostNotification(counter->mNotification);
}

void XRole::SubItemNum(Msg::TItemType type, int32_t id, int32_t delta) {
    // Negated in 64 bits, since the lowest int32_t has no positive counterpart. No item is passed
    // on, so taking from a row that does not exist changes nothing.
    AddItemNum(type, id, Saturate(-int64_t{delta}));
}

void XRole::AddToItemRow(Msg::TItemType type, int32_t id, int32_t delta, const Msg::Item* item) {
    DataDirty::SetDirtyByType(type);
    if (const ItemPtr row = FindHasedItem(type, id)) {
        row->set_nums(Saturate(int64_t{row->nums()} + delta));
        // A row lives only while its amount is above 0. With 3 held and a delta of -5 the row is
        // removed, not kept at -2.
        if (row->nums() > 0) return;
        auto& rows = *Record()->mutable_extend_info()->mutable_items_ary(type)->mutable_item_ary();
        Record().RetireRow(rows, IndexOf(rows, &Msg::Item::id, id));
        XDebug::LogFormat("WARNING: remove {0} (care!)", id);
        return;
    }
    // With no row there is nothing to take from, and adding 0 must not create an empty one.
    if (delta < 1) return;

    if (item) {
        // The new row is a copy of `item` with its own amount, so `delta` is not used here.
        // AddItems passes the same number for both.
        AppendItem(type, *item);
    } else if (GameRules::CanStack(type)) {
        AppendItem(type, NewStack(type, id, delta));
    } else {
        LogMissingItem(type, id);
    }
}

Msg::Item XRole::NewStack(Msg::TItemType type, int32_t id, int32_t count) {
    Msg::Item stack;
    stack.set_type(type);
    stack.set_id(id);
    // A stack uses its static id as its id, so a later AddItemNum with that id finds this row and
    // adds to it.
    stack.set_static_id(id);
    stack.set_nums(count);
    return stack;
}

void XRole::AppendItem(Msg::TItemType type, const Msg::Item& item) {
    // The type is also the position of its list, so one past the end is logged and the item
    // dropped.
    if (type >= ExtendInfo().items_ary_size()) {
        return XDebug::LogErrorFormat("The record has no list of {0}", Messages::TextName(type));
    }
    *Record()->mutable_extend_info()->mutable_items_ary(type)->add_item_ary() = item;
}

void XRole::AddItems(const RepeatedRows<Msg::Item>& items) {
    for (const Msg::Item& item : items) AddItemNum(item.type(), item.id(), item.nums(), &item);
}

void XRole::AddAwardItemList(const RepeatedRows<Msg::AwardItem>& awards) {
    for (const Msg::AwardItem& award : awards) {
        // An award names a card by its static id, which must not be taken for the id of a held one. The card itself
        // comes with the next record.
        if (GameRules::HasDynamicData(award.awardtype())) {
            // For a card the record stays as it is; the type is only marked dirty and the award
            // logged.
            DataDirty::SetDirtyByType(award.awardtype());
            LogMissingItem(award.awardtype(), award.awardid());
        } else {
            AddItemNum(award.awardtype(), award.awardid(), award.awardnum());
        }
    }
}

// Builds an item for an award without adding it to the record. No id is set, so it must not be
// looked up as a held one.
ItemPtr XRole::CreateTempItemByAwardItem(const Msg::AwardItem& award) {
    const auto item = std::make_shared<Msg::Item>();
    item->set_type(award.awardtype());
    item->set_static_id(award.awardid());
    item->set_nums(award.awardnum());
    item->set_powerup_level(award.powerup_level());
    item->set_awaken_level(1);
    return item;
}

Growth::PlayerLevel XRole::CalLevelAndExp(int32_t exp) {
    return Growth::CalLevelAndExp(CfgMgr::Tables(), exp);
}

void XRole::RecalRemainExp() {
    // The level is worked out from the whole experience, not raised step by step, so one large
    // gain can cross several levels. SetItemNum posts the level notification only if the number
    // differs.
    SetItemNum(Msg::ELevel, 0, CalLevelAndExp(Record()->exp()).mLevel);
}

// ---- Energies. Only the server refills them.

EnergyPtr XRole::GetEnergy(Msg::TItemType type) const {
    return Record().Find(ExtendInfo().energies(), &Msg::Energy::type, type);
}

void XRole::SetEnergy(const Msg::Energy& energy) {
    // An energy that the record lacks is not added, but the notification is posted all the same.
    if (const EnergyPtr row = GetEnergy(energy.type())) *row = energy;
    Post(NotificationMsg::Energy, EventChangeEnergy(energy.type()));
}

void XRole::AddToEnergy(Msg::TItemType type, int32_t delta) {
    const EnergyPtr energy = GetEnergy(type);
    if (!energy) return LogMissingEnergy(type);
    // The floor is 0 and there is no cap at the maximum: 5 minus 8 gives 0, while 55 plus 20 gives
    // 75 even if the maximum is 60.
    energy->set_cur(std::max(0, Saturate(int64_t{energy->cur()} + delta)));
    // The row has already been changed in place, so this call serves to post the notification.
    SetEnergy(*energy);
}

void XRole::RefreshPveEnergyByLevel() {
    const EnergyPtr stamina = GetEnergy(Msg::EPVE_Energy);
    if (!stamina) return LogMissingEnergy(Msg::EPVE_Energy);
    // Only the maximum follows the level; the current amount stays as it is.
    stamina->set_max(Saturate(int64_t{Record()->level()} + GameRules::KStaminaAboveLevel));
    SetEnergy(*stamina);
}

float XRole::GetPveEnergyAddTime() const {
    const EnergyPtr stamina = GetEnergy(Msg::EPVE_Energy);
    const int64_t now = CurServerTime();
    // With the next fill at 1000 and the server time at 940 this gives 60. A time that has passed,
    // or a missing energy, gives 0.
    return stamina && stamina->nextfilltime() > now ? static_cast<float>(Difference(stamina->nextfilltime(), now)) : 0;
}

std::string XRole::GetPveEnergyAddTimeFullStr() const {
    const EnergyPtr stamina = GetEnergy(Msg::EPVE_Energy);
    std::string text = LM::Format("CURRENT_STAMINA", stamina ? stamina->cur() : 0, stamina ? stamina->max() : 0);
    // Added even when no waiting time follows, so the text has a second line in both cases, if
    // only an empty one.
    text += '\n';
    if (const int32_t seconds = TruncateToInt(GetPveEnergyAddTime()); seconds > 0) {
        text += LM::Format("ADD_STAMINA_AFTER", Obrim::XTools::GetShortTimeStr(seconds));
    }
    return text;
}

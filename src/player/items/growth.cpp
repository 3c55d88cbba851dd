/*
 * Powers up, awakens, evolves, crafts and sells the player's items, and repeats each change on the
 * held record. A Req method starts the task of its IE_ twin, which fills the message and hands
 * Request the callbacks that will change the record. The Apply methods take out prices and
 * consumed items through SubItemNum and write the new level, star or count. Experience, levels and
 * prices come from the Growth rules, fed with the tables of CfgMgr through the small Get methods.
 * A sale differs, as its proceeds are read from the answer.
 */
#include <algorithm>

#include "data/cfg_mgr.h"
#include "data/rules/safe_numbers.h"
#include "data/x_game_config.h"
#include "framework/debug/xdebug.h"
#include "framework/util/data_dirty.h"
#include "messages/enum_names.h"
#include "player/request.h"

// The answers to power-up, awakening and evolution carry no results: the client works them out as the server does.

namespace {

void LogNotHeld(Msg::TItemType type, int32_t id) {
    XDebug::LogErrorFormat("The player holds no {0} {1}", Messages::TextName(type), id);
}

}  // namespace

// The cards to be eaten are looked up under the type of curItem, so a hero can only be fed heroes
// and a relic only relics. An id that is not held is logged and adds no experience, while the rest
// still count. Loot ids are passed on as they are.
Growth::FeedExp XRole::GetHeroOrGearExpProvided(const Msg::Item& curItem, std::span<const int32_t> eatHeroOrGeares,
                                                std::span<const int32_t> eatLoots) const {
    std::vector<Msg::Item> cards;
    for (const int32_t id : eatHeroOrGeares) {
        if (const ItemPtr card = GetItem(curItem.type(), id)) {
            cards.push_back(*card);
        } else {
            LogNotHeld(curItem.type(), id);
        }
    }
    return Growth::GetHeroOrGearExpProvided(CfgMgr::Tables(), curItem, cards, eatLoots);
}

int32_t XRole::GetHeroOrGearNextExp(const Msg::Item& item) {
    return Growth::GetHeroOrGearNextExp(CfgMgr::Tables(), item);
}

Growth::CardLevel XRole::GetHeroUpToLevel(const Msg::Item& item, int32_t expAdded) {
    return Growth::GetHeroUpToLevel(CfgMgr::Tables(), item, expAdded);
}

Growth::CardLevel XRole::GetGearUpToLevel(const Msg::Item& item, int32_t expAdded) {
    return Growth::GetGearUpToLevel(CfgMgr::Tables(), item, expAdded);
}

int32_t XRole::GetAwakenMoney(const Msg::Item& item) {
    return Growth::GetAwakenMoney(CfgMgr::Tables(), item);
}

int32_t XRole::GetEvolveMoney(const Msg::Item& item) {
    return Growth::GetEvolveMoney(CfgMgr::Tables(), item);
}

// ---- Power-up

void XRole::ReqUpgradeItem(const ItemPtr& curItem, const std::vector<int32_t>& eatItemes,
                           const std::vector<int32_t>& eatLoots, Reply<Msg::UpgradeItemA> reply) {
    StartTask(IE_ReqUpgradeItem(curItem, eatItemes, eatLoots, std::move(reply)));
}

Task XRole::IE_ReqUpgradeItem(ItemPtr curItem, const std::vector<int32_t>& eatItemes,
                              const std::vector<int32_t>& eatLoots, Reply<Msg::UpgradeItemA> reply) {
    Msg::UpgradeItemR request;
    request.set_type(curItem->type());
    request.set_id(curItem->id());
    request.mutable_sacrifieditemids()->Assign(eatItemes.begin(), eatItemes.end());
    request.mutable_sacrifiedlootids()->Assign(eatLoots.begin(), eatLoots.end());

    // The lists are captured by value because the answer comes later, when the caller's vectors
    // may be gone. Holding curItem as a shared pointer keeps the row alive for the same reason.
    const auto apply = [this, curItem, eatItemes, eatLoots](const auto&) {
        ApplyUpgrade(*curItem, eatItemes, eatLoots);
    };
    // Only now, which is what makes the guide's power-up free.
    const auto finishGuideStep = [this, type = request.type()](const auto&) {
        if (type == Msg::EHero) SetGuideBitDone(Msg::EGuild_Upgrade);
    };
    return Request(request, std::move(reply), {.mApply = apply, .mAfterReply = finishGuideStep});
}

// The caller's row may be one of a record that a relogin has replaced, so the held one is looked up again.
void XRole::ApplyUpgrade(Msg::Item& callersRow, std::span<const int32_t> eatItemes, std::span<const int32_t> eatLoots) {
    const Msg::TItemType type = callersRow.type();
    DataDirty::SetDirtyByType(type);
    const ItemPtr held = GetItem(type, callersRow.id());
    if (!held) LogNotHeld(type, callersRow.id());
    // Without a held row the work is done on the caller's own, so a screen showing it still gets
    // the new level.
    Msg::Item& card = held ? *held : callersRow;

    // This has to come before the subtractions below. The experience is read from the held rows of
    // the eaten cards, and once those are removed they would be logged as not held and count for
    // nothing.
    const int32_t expAdded = GetHeroOrGearExpProvided(card, eatItemes, eatLoots).mTotal;
    for (const int32_t id : eatItemes) SubItemNum(type, id, 1);
    for (const int32_t id : eatLoots) SubItemNum(Msg::ELoot, id, 1);
    // The gold follows from the total experience gained, not from the number of cards eaten.
    SubItemNum(Msg::EGold, 0, XGameConfig::ExpToMoney(expAdded, type));

    const Growth::CardLevel reached = Growth::GetUpToLevel(CfgMgr::Tables(), card, expAdded);
    card.set_powerup_level(reached.mLevel);
    card.set_remainexp(reached.mRemainExp);
    // The caller keeps showing its own row, which may be a different object from the held one, so
    // the result is copied back.
    callersRow = card;
}

// ---- Awakening

void XRole::ReqAwakenHero(int32_t id, int32_t sacrifiedId, Reply<Msg::AwakenHeroA> reply) {
    StartTask(IE_ReqAwakenHero(id, sacrifiedId, std::move(reply)));
}

Task XRole::IE_ReqAwakenHero(int32_t id, int32_t sacrifiedId, Reply<Msg::AwakenHeroA> reply) {
    Msg::AwakenHeroR request;
    request.set_id(id);
    request.set_sacrifiedid(sacrifiedId);
    const auto apply = [this, id, sacrifiedId](const auto&) { ApplyAwakening(id, sacrifiedId); };
    return Request(request, std::move(reply), {.mApply = apply});
}

// The price is paid from a loot stack, not in gold. It is worked out before the level rises, so
// that it belongs to the level the hero is leaving.
void XRole::ApplyAwakening(int32_t id, int32_t sacrifiedId) {
    DataDirty::SetDirtyByType(Msg::EHero);
    if (const ItemPtr hero = GetItem(Msg::EHero, id)) {
        SubItemNum(Msg::ELoot, XGameConfig::KStaticID_AwakenMoney, GetAwakenMoney(*hero));
        hero->set_awaken_level(Saturate(int64_t{hero->awaken_level()} + 1));
    } else {
        LogNotHeld(Msg::EHero, id);
    }

    SubItemNum(Msg::EHero, sacrifiedId, 1);
    for (const FormationPtr& formation : RowsOf(RoleInfo(), ExtendInfo().formations())) {
        // A consumed hero must not stay in a team. Its id becomes 0, the empty slot, and the
        // others keep their places: with 12 sacrificed, 7, 12, 0, 9, 3 becomes 7, 0, 0, 9, 3.
        std::ranges::replace(*formation->mutable_hero_ids(), sacrifiedId, 0);
    }
}

// ---- Evolution and crafting

void XRole::ReqEvolveItem(int32_t id, Msg::TItemType type, Reply<Msg::EvolveItemA> reply) {
    StartTask(IE_ReqEvolveItem(id, type, std::move(reply)));
}

Task XRole::IE_ReqEvolveItem(int32_t id, Msg::TItemType type, Reply<Msg::EvolveItemA> reply) {
    Msg::EvolveItemR request;
    request.set_type(type);
    request.set_id(id);
    const auto canApply = [this, id, type] {
        // The type is marked dirty before the check, so this happens even when the check answers
        // false.
        DataDirty::SetDirtyByType(type);
        // A catalyst can be crafted without holding one.
        if (type == Msg::ECatalyst || GetItem(type, id)) return true;
        XDebug::LogError("curItem should be not null!");
        return false;
    };
    const auto apply = [this, id, type](const auto&) { ApplyEvolution(id, type); };
    return Request(request, std::move(reply), {.mCanApply = canApply, .mApply = apply});
}

// The recipe and the gold are those of the row the item has now, so they must be read before
// static_id moves on. A hero at row 1201 pays the price of 1201 and then becomes 1202. For a
// catalyst that is not held, GetItemAnyway supplies a blank to read the recipe from.
void XRole::ApplyEvolution(int32_t id, Msg::TItemType type) {
    const ItemPtr item = GetItemAnyway(type, id);
    if (const ItemRow recipe = _GetStaticItem(item->static_id())) {
        SubItemNum(Msg::EGold, 0, GetEvolveMoney(*item));
        for (int i = 0; i < recipe->material_ids_size(); ++i) {
            const int32_t materialId = recipe->material_ids(i);
            // An id of 0 marks an unused place in the recipe. The two lists run in parallel, so
            // the index must not be compacted: ids 301, 0, 305 with numbers 2, 0, 1 cost two of
            // 301 and one of 305.
            if (materialId == 0) continue;
            SubItemNum(Msg::ECatalyst, materialId, EntryOr(recipe->material_nums(), i, "material_nums"));
        }
    }

    if (type == Msg::EHero || type == Msg::EGear) {
        // The next star of a line is the next row of the table.
        item->set_static_id(Saturate(int64_t{item->static_id()} + 1));
    } else if (type == Msg::ECatalyst) {
        // Crafting leaves the item read above unchanged and adds one to the stack, since that item
        // may be only a blank.
        AddItemNum(type, id, 1);
    } else {
        XDebug::LogError("error!");
    }
}

// ---- Sale

void XRole::ReqSellItems(Msg::TItemType type, const std::vector<int32_t>& ids, Reply<Msg::SellItemsA> reply) {
    StartTask(IE_ReqSellItems(type, ids, std::move(reply)));
}

Task XRole::IE_ReqSellItems(Msg::TItemType type, const std::vector<int32_t>& ids, Reply<Msg::SellItemsA> reply) {
    Msg::SellItemsR request;
    request.set_type(type);
    request.mutable_ids()->Assign(ids.begin(), ids.end());
    const auto apply = [this, type, ids](const Msg::SellItemsA& answer) {
        // One is taken for each entry of the list, so an id that is listed twice is taken twice.
        for (const int32_t id : ids) SubItemNum(type, id, 1);
        AddAwardItemList(answer.awarditems());
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

#pragma once

#include <string>
#include <vector>

#include "cards/xitem.h"
#include "support/game_test.h"
#include "support/server/veteran.h"

// Plays the windows in which cards grow or go, for a player who owns only what the test names.
class GrowthTest : public Testing::GameTest {
protected:
    struct Card {
        int32_t mStaticId;
        int32_t mLevel = 1;
        // Stands in the first team.
        bool mIsInTeam = false;
    };
    struct Stack {
        int32_t mId;
        int32_t mCount;
    };

    static constexpr int32_t KRedHero = 1012;
    static constexpr int32_t KBlueHero = 1032;
    static constexpr int32_t KSword = 2012;
    static constexpr int32_t KRedVial = 300070;
    static constexpr int32_t KRedFlask = 300080;
    static constexpr int32_t KRedShard = 200010;
    static constexpr int32_t KRedCrystal = 200020;
    static constexpr int32_t KGold = 100000;

    // Ends on the teams page. The ids of the cards are then in mIds, in the order given.
    void StartWith(const std::vector<Card>& cards, const std::vector<Stack>& stacks = {},
                   const RecordChange& change = {}) {
        StartVeteran([&](Msg::RoleInfo& record) {
            record.set_gold(KGold);
            record.mutable_extend_info()->clear_items_ary();
            record.mutable_extend_info()->clear_formations();
            Msg::Formation& team = *record.mutable_extend_info()->add_formations();
            for (const Card& card : cards) {
                const Msg::Item& item = Support::AddCard(record, card.mStaticId, card.mLevel);
                mIds.push_back(item.id());
                SlotIds& slots = item.type() == Msg::EHero ? *team.mutable_hero_ids() : *team.mutable_gear_ids();
                if (card.mIsInTeam) slots.Add(item.id());
            }
            for (const Stack& stack : stacks) {
                Msg::Item& item = Support::AddCard(record, stack.mId, 0);
                item.set_id(stack.mId);
                item.set_nums(stack.mCount);
            }
            if (change) change(record);
        });
        Click("XMenu/CARDS");
        UntilReady("mBtnEditHeroes");
    }

    // The ids of the cards in view below this, in reading order.
    static std::vector<int32_t> IdsOn(const std::string& holder) {
        std::vector<int32_t> ids;
        for (const Testing::Sighting& card : Testing::See(holder + "/XItem"))
            ids.push_back(card.node->Get<XItem>()->mId);
        return ids;
    }

    static Testing::Sighting Sight(const std::string& holder, int32_t id) {
        for (const Testing::Sighting& card : Testing::See(holder + "/XItem")) {
            if (card.node->Get<XItem>()->mId == id) return card;
        }
        throw Testing::DriverError(holder + " does not show card " + std::to_string(id));
    }

    static XItem& CardOn(const std::string& holder, int32_t id) { return *Sight(holder, id).node->Get<XItem>(); }

    void TapCard(const std::string& holder, int32_t id) {
        UntilReady(holder + "/XItem");
        Tap(Sight(holder, id).point);
    }

    void OpenHero(int32_t id) { TapCard("XItemLine_Teams", id); }

    void OpenRelic(int32_t id) {
        Click("Dravel/tabs/GEAR");
        TapCard("XItemLine_Relics", id);
    }

    // Taps, and waits for the answer if that sent a request.
    void Send(const std::string& query) {
        Tap(query);
        UntilIdle();
    }

    int32_t Gold() { return Role().GetItemNum(Msg::EGold); }
    int32_t Owned(Msg::TItemType type, int32_t id) { return Role().GetItemAnyway(type, id)->nums(); }

    std::vector<int32_t> mIds;
};

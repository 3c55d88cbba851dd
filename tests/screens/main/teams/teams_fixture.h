#pragma once

#include <algorithm>
#include <string>

#include "framework/resources/extensions.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/teams/team_record.h"
#include "screens/main/teams/xteams.h"
#include "support/game_test.h"
#include "support/server/veteran.h"

// Plays the teams page. With StartWithLetters the player has five heroes and five relics, named A to E in the order of
// their lists, and a team is written as its five slots: "AB..C".
class TeamsTest : public Testing::GameTest {
protected:
    static XTeams& Page() { return *XTeams::sXTeams; }

    // The first team is "AB..C" in both kinds, the others are empty, and every relic slot is open.
    void StartWithLetters(const RecordChange& change = {}) {
        StartVeteran([&](Msg::RoleInfo& record) {
            constexpr int32_t KRank = 40;
            record.set_level(KRank);
            record.set_exp(Support::ExpOfRank(KRank));
            record.mutable_extend_info()->clear_items_ary();
            record.mutable_extend_info()->clear_formations();
            Msg::Formation& team = *record.mutable_extend_info()->add_formations();
            team.set_name("First");
            AddLetters(record, 1015, *team.mutable_hero_ids());
            AddLetters(record, 2015, *team.mutable_gear_ids());
            if (change) change(record);
        });
        OpenTeams();
    }

    void OpenTeams() {
        Click("XMenu/CARDS");
        UntilReady("mBtnEditHeroes");
    }

    void OpenEditor(Msg::TItemType type) {
        Click("EDIT TEAM");
        if (type == Msg::EGear) Click("mBtnEditRelics");
        UntilIdle();
    }

    void LeaveEditor() {
        Click("mBtnBack");
        UntilIdle();
    }

    // Turns the foremost carousel by this many teams, one swipe each.
    void Swipe(int teams) {
        const float y = PointOf("mCarousel").y;
        const Vec2 right{900, y};
        const Vec2 left{200, y};
        for (int step = 0; step < std::abs(teams); ++step) {
            teams > 0 ? Drag(right, left, 0.5f, 0.1f) : Drag(left, right, 0.5f, 0.1f);
            Wait(0.5f);
        }
    }

    static const ItemList& Cards(Msg::TItemType type) {
        return type == Msg::EHero ? Dravel::sDravel->mListPackageHeroCard : Dravel::sDravel->mListPackageRelicsCard;
    }

    static char LetterOf(Msg::TItemType type, int32_t id) {
        const auto found = std::ranges::find(Cards(type), id, &Msg::Item::id);
        return found == Cards(type).end() ? '.' : static_cast<char>('A' + (found - Cards(type).begin()));
    }

    static std::string Letters(const Msg::Formation& team, Msg::TItemType type) {
        std::string letters;
        for (const int32_t id : TeamRecord::Slots(team, type)) letters += LetterOf(type, id);
        return letters;
    }

    static std::string Saved(int team, Msg::TItemType type) { return Letters(*TeamRecord::At(team), type); }

    static SlotRow& CentreRow(const Carousel::Carousel& carousel) {
        return *carousel.ScollList.at(carousel.NowItemID).rectTransform->GetInChildren<SlotRow>();
    }

    // What the faces in the centre row show.
    static std::string Shown(const Carousel::Carousel& carousel, Msg::TItemType type) {
        std::string letters;
        for (const Ref<XItem>& card : CentreRow(carousel).mListXItem) {
            letters += Extensions::GetVisible(*card->mCard) ? LetterOf(type, card->mItem->id()) : '.';
        }
        return letters;
    }

    static std::string ShownOnPage() { return Shown(*Page().mXTeamFormation->mCarousel, Msg::EHero); }

    void TapNode(const Node& node) {
        const Vec3 position = node.Position();
        Tap(Testing::FlipY(Vec2(position) + Screen::Size() / 2.0f));
    }

    // The card of the list that is in front.
    void TapCard(char letter) { Click("mListHeroGridSingle#" + std::to_string(letter - 'A' + 1)); }

    std::vector<Msg::ChangeFormationR> SentTeams() { return Proxy().Seen().All<Msg::ChangeFormationR>(); }

private:
    static void AddLetters(Msg::RoleInfo& record, int32_t staticId, SlotIds& slots) {
        std::vector<int32_t> ids;
        for (const int32_t level : {25, 20, 15, 10, 5}) ids.push_back(Support::AddCard(record, staticId, level).id());
        for (const int32_t id : {ids[0], ids[1], 0, 0, ids[2]}) slots.Add(id);
    }
};

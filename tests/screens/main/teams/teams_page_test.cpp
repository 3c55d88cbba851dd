/*
 * Plays the teams page with drags and taps: the hero list that scrolls under the team, the
 * carousel that turns the teams, the pickers that fill a slot, the guide to the leader slot, and
 * the same team block inside a profile. The number of the team shown lives in
 * XRole::sCurFormationIndex, which the page and the profile block share, so several tests check
 * that one follows the other or is put back. Changes made through the pickers are also compared
 * with the saved record.
 */
#include <set>

#include "data/rules/game_rules.h"
#include "teams_fixture.h"
#include "ui/widgets/newbie_rect.h"

namespace {

TEST_F(TeamsTest, AVerticalDragOnTheTeamScrollsTheListAndRecyclesItsLines) {
    StartVeteran();
    OpenTeams();
    // At three cards a line, 60 heroes need at least 20 lines, twice the number of line nodes
    // allowed at the end of this test.
    ASSERT_GE(Cards(Msg::EHero).size(), 60u);
    const RecyclingList& list = *Page().mLVS;

    // At 45 degrees.
    const Vec2 leader = PointOf("slot4");
    // Moves equally far sideways and upwards. The tie must go to the list: the team stays at 0 and
    // the list has scrolled.
    Drag(leader, leader - Vec2(400, 400), 0.3f, 0.1f);
    EXPECT_EQ(*XRole::sCurFormationIndex, 0);
    EXPECT_GT(list.VerticalNormalizedPosition(), 0);

    // Collects the nodes seen after each drag. Recycled lines come back as the same nodes, so the
    // set stays small however far the list is scrolled.
    std::set<Node*> lines;
    // The limit of 40 drags makes a list that never reaches its end fail the check below instead
    // of looping for ever.
    for (int drag = 0; drag < 40 && list.ItemTypeEnd() < list.totalCount; ++drag) {
        Drag({540, 1600}, {540, 700}, 0.3f, 0.1f);
        for (const Ref<Node>& line : list.Content().Children()) lines.insert(line);
    }
    EXPECT_EQ(list.ItemTypeEnd(), list.totalCount);
    EXPECT_LE(lines.size(), 10u);
    // Active cards only, since the last line may have places left over behind the last hero.
    EXPECT_EQ(list.Content().GetAllInChildren<XItem>(TSearch::EActiveOnly).back()->mItem, Cards(Msg::EHero).back());
}

TEST_F(TeamsTest, ASidewaysDragTurnsTheTeamsAndTheBlockFollows) {
    StartVeteran();
    OpenTeams();
    const auto litDot = [&] {
        const std::vector<Ref<Image>> dots = Find("dots")->GetAllInChildren<Image>();
        return std::ranges::find(dots, Colors::KWhite, &Image::GetColor) - dots.begin();
    };
    EXPECT_EQ(TextOf("mTeamName"), "VANGUARD");
    EXPECT_EQ(Count("mListRelics"), 3);
    const std::string firstPower = TextOf("mPwr");

    Swipe(1);
    EXPECT_EQ(litDot(), 1);
    EXPECT_EQ(TextOf("mTeamName"), "DEEP WOODS");
    EXPECT_NE(TextOf("mPwr"), firstPower);
    EXPECT_EQ(Count("mListRelics"), 0);
    // Three open relic slots show their caption and the other two show the rank that opens them,
    // which makes up the five.
    EXPECT_EQ(Count("RELIC"), 3);
    EXPECT_TRUE(Sees("RANK 30") && Sees("RANK 40") && Sees("mLeader"));
    EXPECT_EQ(Role().GetBattleInfo()->formation->name(), "Deep Woods");

    // From team 1, five swipes would lead to 6. The dot stays at 5, so the carousel stops at the
    // last team and does not start over.
    Swipe(5);
    EXPECT_EQ(litDot(), 5);
    EXPECT_EQ(TextOf("mPwr"), "PWR   0");
    EXPECT_FALSE(Sees("mLeader"));
    EXPECT_EQ(Page().mLVS->ItemTypeStart(), 0);
}

TEST_F(TeamsTest, TheTapThatFirstShowsThePageFindsTheHeroArtReadWhileTheMainScreenWaited) {
    StartVeteran();
    Wait(1);
    UntilReady("XMenu/CARDS");
    // Hero art that is read only when the page is first shown would raise this count during the
    // tap.
    const int64_t modelsBeforeTap = Engine::ModelsRead();

    Tap("XMenu/CARDS");
    EXPECT_EQ(Engine::ModelsRead(), modelsBeforeTap);
    for (const Ref<XItem>& card : CentreRow(*Page().mXTeamFormation->mCarousel).mListXItem) {
        // An empty slot has no hero whose art could be compared.
        if (card->mId == XItem::KNoItem) continue;
        const ItemRow row = XRole::_GetStaticItem(card->mItem->static_id());
        EXPECT_EQ(card->mHeroIcon->GetSprite()->Name(), row->res_name() + "_card");
    }
}

TEST_F(TeamsTest, ThePickersFillASlotOfTheTeamShown) {
    StartWithLetters();
    Click("slot2");
    EXPECT_EQ(Count("IN USE"), 3);
    TapCard('A');
    UntilGone("XAddCard");
    // A was already in slot 0 of "AB..C". Picking it for slot 2 moves it there and empties slot 0,
    // so no hero stands in a team twice.
    EXPECT_EQ(ShownOnPage(), ".BA.C");

    Swipe(1);
    Click("relic3");
    // Relics A, B and C are in the first team, but the mark counts just the team shown, and the
    // second is empty.
    EXPECT_EQ(Count("IN USE"), 0);
    TapCard('E');
    UntilGone("XEquipRelic");
    EXPECT_TRUE(Sees("relic3/mListRelics"));
    EXPECT_EQ(Saved(1, Msg::EGear), "...E.");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

// A player who has chosen the gift leader, and has a stronger hero to be listed before it.
class LeaderGuideTest : public TeamsTest {
protected:
    void SetUp() override {
        StartBeginner([](Msg::RoleInfo& record) {
            record.set_guidebits(Msg::EGuide_ChooseHero);
            Support::AddCard(record, GameRules::KNewbieHeroStaticIds.front());
            Support::AddCard(record, 1015, 30);
        });
        Until("XMenu/CARDS/NewbieRect");
        OpenTeams();
    }

    // Goes on to the store because a highlight could be missing merely for being covered by the
    // page. From there it must be on PLAY and no longer on CARDS.
    void ExpectTheGuideToHaveMovedOn() {
        Wait(0.2f);
        EXPECT_FALSE(Sees("XTeams/NewbieRect"));
        Click("XMenu/STORE");
        EXPECT_FALSE(Sees("XMenu/CARDS/NewbieRect"));
        EXPECT_TRUE(Sees("XMenu/PLAY/NewbieRect"));
    }
};

// The team's power is written just above the slots, so the arrow comes from the side and leaves it readable.
TEST_F(LeaderGuideTest, TheArrowToTheLeaderKeepsClearOfTheTeamsPowerOverAWholeBounce) {
    ExpectToKeepClearOf(*Find<NewbieRect>("XTeams/NewbieRect")->mArrowParent->Child(0), *Find("XTeams/mPwr"));
}

TEST_F(LeaderGuideTest, TheHighlightLeadsToTheSlotAndTheGiftLeaderAndThenGoes) {
    EXPECT_FALSE(Sees("XMenu/CARDS/NewbieRect"));
    // Taps the highlight, not the slot, so the tap has to reach what lies beneath it.
    Tap("XTeams/NewbieRect");
    Until("XAddCard");
    // One card is marked, and the stronger hero listed first must not be the one; the leader's
    // static id below proves it.
    EXPECT_EQ(Count("XAddCard/NewbieRect"), 1);
    Tap("XAddCard/NewbieRect");
    UntilGone("XAddCard");

    const ItemPtr leader = Role().GetItem(Msg::EHero, Role().GetFormation(0)->hero_ids(TeamRecord::KLeaderSlot));
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->static_id(), GameRules::KNewbieHeroStaticIds.front());
    ExpectTheGuideToHaveMovedOn();
}

TEST_F(LeaderGuideTest, ASaveFromTheEditorEndsItToo) {
    // Rows that wear the highlight go to the pool, from which the editor takes them.
    Swipe(3);
    OpenEditor(Msg::EHero);
    EXPECT_FALSE(Sees("XEditHeroes/NewbieRect"));
    LeaveEditor();
    ExpectTheGuideToHaveMovedOn();
}

// The block as the profile window holds it.
class ProfileBlockTest : public TeamsTest {
protected:
    // A null viewedPlayer opens the player's own profile.
    Ref<XTeamFormation> OpenProfile(RoleInfoPtr viewedPlayer) {
        const Ref<XTeamFormation> block = Show("Prefabs/Main/Teams/Block")->Get<XTeamFormation>();
        block->OpenProfile(std::move(viewedPlayer));
        Frame();
        return block;
    }

    // After another player's teams this puts sCurFormationIndex back to the own team; after the
    // own profile the team chosen there stays.
    void Close(XTeamFormation& block) {
        block.SetActive(false);
        block.LeaveProfile();
    }
};

TEST_F(ProfileBlockTest, AnotherPlayersTeamsAreReadOnlyHoweverOddTheirRecord) {
    StartVeteran();
    const RoleInfoPtr other = CopyOf(Support::VeteranRecord());
    // One rank short of 15, so the slot that opens at that rank still shows its lock.
    other->set_level(14);
    Msg::Formation& longTeam = *other->mutable_extend_info()->mutable_formations(0);
    // Makes the first team longer than its slots: five more copies of its first hero and five
    // empty relic ids, which the rows have to cope with.
    for (int extra = 0; extra < KFormationSlots; ++extra) {
        longTeam.add_hero_ids(longTeam.hero_ids(0));
        longTeam.add_gear_ids(0);
    }

    const Ref<XTeamFormation> block = OpenProfile(other);
    Swipe(4);
    EXPECT_EQ(*XRole::sCurFormationIndex, 4);
    EXPECT_TRUE(Sees("RANK 15"));
    EXPECT_FALSE(Sees("XHeroFormationItem/plus"));
    Click("slot4");
    Click("relic0");
    EXPECT_FALSE(Sees("XAddCard") || Sees("XEquipRelic"));
    // The block keeps the viewed record to itself and does not put it into the role.
    EXPECT_EQ(Role().OtherRoleInfo(), nullptr);

    Close(*block);
    EXPECT_EQ(*XRole::sCurFormationIndex, 0);

    // These rows were made before the teams page had a block.
    OpenTeams();
    Swipe(2);
    // The same slot did nothing in the profile; on the teams page it must open the picker again.
    Click("slot4");
    EXPECT_TRUE(Sees("XAddCard"));
}

TEST_F(ProfileBlockTest, TheTeamsPageFollowsTheOwnProfile) {
    StartVeteran();
    OpenTeams();
    const Ref<XTeamFormation> block = OpenProfile(nullptr);
    // The swipe turns the block's carousel, which is in front; the page behind it has to follow by
    // itself.
    Swipe(2);
    Close(*block);
    EXPECT_EQ(Page().mXTeamFormation->mCarousel->NowItemID, 2);
    EXPECT_EQ(TextOf("mTeamName"), "ROOKIES");
}

}  // namespace

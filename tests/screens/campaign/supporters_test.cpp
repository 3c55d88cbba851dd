/*
 * Checks the window in which a player picks a supporter for a battle: the order and headings of
 * its list, resting supporters, refused battles, and the guide's arrow. Offer replaces the
 * server's list, OpenChooser shows the window and waits until it has settled, and Read returns the
 * texts in the order in which they are found. Offer has to come before OpenChooser, since it
 * changes the answer and not a list that is already shown.
 */
#include "screens/campaign/campaign_fixture.h"
#include "screens/social/support/support_ui_form.h"
#include "support/error_log.h"
#include "ui/widgets/newbie_rect.h"

namespace {

class SupporterTest : public CampaignTest {
protected:
    void OpenChooser() {
        SupportUIForm::Open(GameRules::KFirstBattleID, 1);
        UntilIdle();
        Wait(1);
    }

    // The next answer offers these adventurers, and has these players rest for so many seconds.
    void Offer(const std::vector<std::string>& adventurers, const std::map<int64_t, int64_t>& rests = {}) {
        Proxy().Rewrite<Msg::SupporterListA>([=](Msg::SupporterListA& answer) {
            answer.Clear();
            for (const std::string& card : adventurers)
                *answer.add_briefinfos() = Support::Make<Msg::RoleBriefInfo>(card);
            for (const auto& [id, seconds] : rests) {
                Msg::SupportedItem& rest = *answer.mutable_supportedlist()->add_supporters();
                rest.set_roleid(id);
                // Worked out when the answer passes, not when Offer is called, so a rest runs from
                // the opening of the window. A negative number of seconds gives a rest that is
                // already over.
                rest.set_nextsupporttime(Obrim::XTools::GetTimeStamp() + seconds);
            }
        });
    }

    static std::vector<std::string> Read(std::string_view query) {
        std::vector<std::string> texts;
        for (const Testing::Sighting& label : Testing::See(query)) texts.push_back(label.text);
        return texts;
    }
};

TEST_F(SupporterTest, TheReadyComeFirstThenTheStrongAndNamesAreNeverMarkup) {
    StartVeteran();
    // The expected order, traced: id 5, whose rest ended 30 seconds ago, leads even the stronger
    // id 3. Then come 3, 2 and 4, which have no rest. Id 1 still rests for 600 seconds and is last
    // in spite of its level 50.
    Offer({"id: 1 name: 'Resting' headID: 1155 headLv: 50", "id: 2 name: '<b>Weak</b>' headID: 1011 headLv: 1",
           "id: 3 name: 'Strong' clanID: 4 clanTag: 'SKY' headID: 1155 headLv: 40", "id: 4 name: 'Lost' headID: 12345",
           "id: 5 name: 'Rested' headID: 1011 headLv: 1"},
          {{1, 600}, {5, -30}});
    const ErrorLog log;
    OpenChooser();
    EXPECT_THAT(Read("mTagAndName"), testing::ElementsAre("Rested", "[SKY]Strong", "<b>Weak</b>", "Lost", "Resting"));
    EXPECT_EQ(Count("mSupportEnd"), 1);
    // Five adventurers but four hero cards: the head 12345 of 'Lost' gives none, yet the entry
    // itself stays in the list.
    EXPECT_EQ(Count("FriendItem/XItem"), 4);
}

TEST_F(SupporterTest, ARestingSupporterOnlyTellsTheTimeAndARefusedOneCanBeTriedAgain) {
    StartVeteran();
    Offer({"id: 1001 name: 'Ada' headID: 1011 headLv: 1"}, {{1001, 5}});
    OpenChooser();
    Until("Available in 00:00:03");
    Tap("Ada");
    // A single frame, so that the countdown still reads 3 seconds. The text is then found twice,
    // once on the card and once in the message that the tap brings up.
    Frame();
    EXPECT_EQ(Count("Available in 00:00:03"), 2);
    EXPECT_TRUE(Proxy().Seen().All<Msg::StartBattleR>().empty());

    // With the rest over, the same tap asks for a battle. It is refused here, and the second
    // request shows that a refusal does not lock the card.
    UntilGone("mSupportEnd");
    Proxy().Rewrite<Msg::StartBattleA>([](auto& answer) {
        answer.set_err(-1);
        answer.set_errstr("ERR_ENERGY_UNENOUGH");
    });
    Click("Ada");
    Until("Not enough stamina.");
    Click("Ada");
    UntilIdle();
    EXPECT_EQ(Proxy().Seen().All<Msg::StartBattleR>().size(), 2);
}

TEST_F(SupporterTest, HeadingsFollowTheGuildAndTheFriends) {
    // The clan is given in text form, empty for none. The cards are the friend, the guild mates
    // and the adventurer together, so the last case has 1 + 1 + 1 = 3.
    struct Case {
        const char* clan;
        bool hasFriend;
        bool hasAdventurer;
        std::vector<std::string> headers;
        int cards;
    };
    // 1014 is the player's own id, as asserted below. A guild with no other member therefore gets
    // no heading for its members.
    const char* alone = "members { briefInfos { id: 1014 } }";
    const char* withMate = "members { briefInfos { id: 1014 } briefInfos { id: 8 } }";
    const std::vector<Case> cases{
        {"", false, true, {"Adventurers get"}, 1},
        {"members {}", false, true, {"Adventurers get"}, 1},
        {"", false, false, {"Friends get", "Guild members get"}, 0},
        {withMate, false, true, {"Guild members get", "Adventurers get"}, 2},
        {"profile {}", true, true, {"Adventurers get"}, 2},
        {alone, true, true, {"Friends get", "Adventurers get"}, 2},
        {withMate, true, true, {"Friends get", "Guild members get", "Adventurers get"}, 3},
    };
    StartVeteran();
    ASSERT_EQ(Role().RoleInfo()->id(), 1014);
    for (const Case& state : cases) {
        // The loop has no counter, so the distance from the first element gives the index of the
        // case for the trace.
        SCOPED_TRACE(&state - cases.data());
        *Role().RoleInfo()->mutable_clan() = Support::Make<Msg::Clan>(state.clan);
        // The friend is added once and not taken away again, so the cases without a friend have to
        // stand before those with one.
        if (state.hasFriend && Role().RoleBriefInfoArry().empty()) {
            Role().AddRoleBriefInfo(CopyOf(Support::Make<Msg::RoleBriefInfo>("id: 7")));
        }
        Offer(state.hasAdventurer ? std::vector<std::string>{"id: 9"} : std::vector<std::string>{});
        OpenChooser();
        EXPECT_EQ(Read("SupportDesItem/mDes"), state.headers);
        EXPECT_EQ(CountActive("SupportUIForm/FriendHerosGridSingleItem"), state.cards);
        // That friend has not been seen since 1970, and a reused card does not keep the mark.
        EXPECT_EQ(Count("AWAY"), state.hasFriend ? 1 : 0);
        Click("SupportUIForm/mBackBtn");
    }
}

TEST_F(SupporterTest, StaminaCanBeBoughtOverTheChooserAndTheBarReturnsToItsPlace) {
    StartVeteran();
    OpenChooser();
    Click("mOpenStanminaUIFormBtn");
    Click("mCloseBtn");
    UntilReady("mOpenStanminaUIFormBtn");
    Click("SupportUIForm/mBackBtn");
    // Opening and closing the stamina window in between must not change where the bar ends up once
    // the chooser is closed.
    EXPECT_EQ(Find("XNavigator")->Parent(), XCanvas::Instance->m__FixedMain);
}

// The guide frames the first adventurer, and its arrow leaves the hero's stars, level and numbers readable.
TEST_F(SupporterTest, TheGuidesArrowKeepsClearOfTheFirstSupportersStarsLevelAndNumbers) {
    StartBeginner([](Msg::RoleInfo& record) { record.set_guidebits(Msg::EGuide_ChooseHero | Msg::EGuide_SetLeader); });
    ASSERT_EQ(Role().CurGuideBit(), Msg::EGuide_StartCampaign);
    OpenChooser();
    const Ref<NewbieRect> frame = Find<NewbieRect>("FriendItem/NewbieRect");
    // The frame sits two levels below the card. Searching from the card keeps the labels of other
    // supporters out of the comparison.
    const Ref<Node> card = frame->GetNode().Parent()->Parent();
    for (const char* part : {"stars", "mHeroLv2", "mHeroAck", "mTagAndName"}) {
        SCOPED_TRACE(part);
        const Ref<Node> label = card->FindBelow(part);
        // Ends the test if the label is missing, since the next statement dereferences it.
        ASSERT_TRUE(label);
        ExpectToKeepClearOf(*frame->mArrowParent->Child(0), *label);
    }
}

}  // namespace

/*
 * Opens the windows for renaming a team, its details, the size of the hero pack and the sound
 * settings, and works them as a player would, by clicks and typed text. Most tests start from the
 * small lettered record, so the expected counts can be worked out by hand. What the screen shows
 * is compared with the player's record, and the renaming and the sound switches are checked again
 * after a new login or a restart.
 */
#include "cards/card_painting.h"
#include "framework/sound/xsetting.h"
#include "teams_fixture.h"
#include "ui/windows/ui_manager.h"

namespace {

TEST_F(TeamsTest, RenamingSendsTheNameAsTypedAndRelabelsTheOpener) {
    StartWithLetters();
    Swipe(1);
    Click("mBtnEditName");
    UntilReady("mInputField");
    Fill("mInputField", " <b>Owls");
    EXPECT_FALSE(Sees("mPlaceholder"));
    Click("OK");
    EXPECT_FALSE(Sees("XEditName"));
    UntilIdle();
    // The label shows the name in capitals while the record keeps it as typed. The leading space
    // and the unclosed tag prove that the name is neither trimmed nor read as markup on the way.
    EXPECT_EQ(TextOf("mTeamName"), " <B>OWLS");
    EXPECT_EQ(Role().GetFormation(1)->name(), " <b>Owls");

    OpenEditor(Msg::EGear);
    Click("XEditRelics/mBtnEditName");
    UntilReady("mInputField");
    // The field opens with the stored name, not with the capitals of the label.
    EXPECT_EQ(Find<TextInput>("mInputField")->GetText(), " <b>Owls");
    Fill("mInputField", "Larks");
    Click("OK");
    UntilIdle();
    EXPECT_EQ(TextOf("XEditRelics/mTeamName"), "LARKS");
    LeaveEditor();
    EXPECT_EQ(TextOf("mTeamName"), "LARKS");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(TeamsTest, TheDetailsShowTheSavedTeamOrSayWhatItLacks) {
    StartWithLetters();
    Click("mBtnTeamDetails");
    const General::TeamSums sums = General::GetElementDamagePwrHp();
    EXPECT_EQ(TextOf("XTeamIntel/mName#1"), "FIRST");
    EXPECT_EQ(TextOf("mListElementDamage#1"), std::to_string(sums.mAttacks[Msg::ERed]));
    EXPECT_EQ(TextOf("mListElementDamage#6"), std::to_string(sums.mRecovery));
    // The team "AB..C" has three relics, and the nine heads are three to a relic.
    EXPECT_EQ(Count("XRelicsBuff"), 3);
    EXPECT_EQ(Count("XRelicsBuff/head"), 9);
    EXPECT_EQ(Count("favoured/head"), 3);
    EXPECT_FALSE(Sees("mPromptLeader") || Sees("mPromptRelics") || Sees("mTitleScrolls"));
    Click("XTeamIntel/back");

    // A leader whom the player does not own is no leader.
    Role().GetFormation(1)->set_hero_ids(TeamRecord::KLeaderSlot, 1011);
    OpenEditor(Msg::EHero);
    // The second team holds nothing but that unowned id, so it lacks leader, relics and scrolls
    // alike.
    Swipe(1);
    Click("mBtnDetails");
    EXPECT_TRUE(Sees("mPromptLeader") && Sees("mPromptRelics") && Sees("mTitleScrolls"));
    EXPECT_FALSE(Sees("Leader Skill") || Sees("XRelicsBuff"));
}

TEST_F(TeamsTest, ThePackGrowsAtTheOfferedPriceUntilTheServerRefuses) {
    StartWithLetters([](Msg::RoleInfo& record) {
        record.set_cardpacksize(4);
        record.set_gem(70);
    });
    EXPECT_EQ(Page().mTatleCardNum->GetText(), "(5/4)");
    Click("mBtnIncrease");
    EXPECT_TRUE(Sees("Room for 10 more:*50"));
    Click("INCREASE");
    Until("*room for 14 heroes.");
    // Ten more places turn 4 into 14, and the price of 50 leaves 20 of the 70 gems, too few for
    // the second attempt below.
    EXPECT_EQ(Page().mTatleCardNum->GetText(), "<color=#FFD366FF>(5/14)</color>");
    EXPECT_EQ(Role().GetItemNum(Msg::EGem), 20);

    Click("INCREASE");
    Until("Not enough gems.");
    EXPECT_TRUE(Sees("XIncreaseHeroCapacity"));
    Tap(Vec2(540, 1800));
    EXPECT_FALSE(Sees("XIncreaseHeroCapacity"));
}

TEST_F(TeamsTest, AnOverFullPackOffersTheWayToTheHeroes) {
    StartWithLetters([](Msg::RoleInfo& record) { record.set_cardpacksize(4); });
    // Leaves the teams page first, so that SEE HEROES has to lead back to it.
    Click("XMenu/PLAY");
    Windowing::ShowForm("XIncreaseHeroSize");
    Until("You have 5 heroes and room for 4.*");
    Click("SEE HEROES");
    EXPECT_TRUE(Sees("EDIT TEAM"));
    EXPECT_FALSE(Sees("XIncreaseHeroSize"));
}

TEST_F(TeamsTest, TheSoundSwitchesAreShownAndKept) {
    const auto isShownOff = [&](std::string_view icon) {
        return Find<Image>(icon)->GetSprite() == General::GetMainAtlasSprite("voiceOff");
    };
    StartVeteran();
    Windowing::ShowForm("XFormSetting");
    Click("Music");
    EXPECT_TRUE(isShownOff("mMusicIcon"));

    Restart();
    UntilInGame();
    Windowing::ShowForm("XFormSetting");
    EXPECT_TRUE(isShownOff("mMusicIcon"));
    EXPECT_FALSE(isShownOff("mEffectsIcon"));
    // Music goes back on and the effects go off, so the two switches end in opposite states and
    // cannot be mistaken for each other.
    Click("Music");
    Click("Sound effects");
    EXPECT_EQ(XSetting::GetIsMusicOff(), 0);
    EXPECT_EQ(XSetting::GetIsEffectsOff(), 1);
    Click("DONE");
    EXPECT_FALSE(Sees("XFormSetting"));
}

}  // namespace

/*
 * Drives the hero details window through taps and checks it against the player's record. A window
 * opened from a team slot slides through that team, while one opened from the card list slides
 * through the listed heroes. HeroDetailsTest holds the helpers that open the window and slide.
 * LevelUpTest builds on it, writing new levels straight into the shown hero and sampling the
 * animation at fixed moments. The waits are therefore part of what is checked, and a change to an
 * animation's length moves them.
 */
#include "data/item_dynamic_data.h"
#include "data/x_game_config.h"
#include "framework/math/game_math.h"
#include "framework/text/translator.h"
#include "screens/collection/hero_details/xhero_details.h"
#include "screens/collection/hero_details/xhero_details_package.h"
#include "screens/main/teams/teams_fixture.h"
#include "ui/windows/ui_manager.h"

namespace {

// The veteran's first team stands as Sylva, Vesper, Brann, Aurelia, Maren: the slots 0, 3, 4, 2 and 1.
class HeroDetailsTest : public TeamsTest {
protected:
    // A slide takes this long until the name changes: the first test waits 0.3 and then 0.5
    // seconds.
    static constexpr float KSlideSeconds = 0.8f;

    // Dereferences the window's static pointer unchecked, so a details window must have been
    // opened before.
    static XheroDetails& Details() { return *XheroDetails::sXHeroDetails; }
    static int32_t HeroInSlot(int slot) { return TeamRecord::Current()->hero_ids(slot); }

    // The role must have been started first. The wait for the back button keeps later taps from
    // reaching a window that is still opening.
    void OpenSlot(int slot) {
        OpenTeams();
        Click("slot" + ToText(slot));
        UntilReady("XheroDetails/mBtnBack");
    }

    // Looks the hero up again by its id, so the argument may be a copy taken while the record was
    // still being prepared.
    void OpenListed(const Msg::Item& hero) {
        Windowing::ShowForm<XheroDetailsPackage>()->RefreshInterfaceInfo(Role().GetItem(Msg::EHero, hero.id()));
        Frame();
    }

    void Slide(std::string_view arrow) {
        Tap(arrow);
        Wait(KSlideSeconds);
    }

    // During a slide this holds two models, the leaving one first and the arriving one second; at
    // rest it holds one.
    std::vector<Ref<Skeleton>> Models() const { return Find("HeroStage")->GetAllInChildren<Skeleton>(); }
};

TEST_F(HeroDetailsTest, TheArrowsSlideThroughTheTeamAsItStands) {
    StartVeteran();
    OpenSlot(0);
    EXPECT_EQ(TextOf("mHeroName"), "Sylva Thornbow");
    EXPECT_EQ(TextOf("mHeroLv"), "LV MAX");
    EXPECT_FALSE(Sees("mBtnLeftArrow"));
    ASSERT_EQ(Models().size(), 1u);
    EXPECT_EQ(Models()[0]->ClipName(0), "idle");

    Tap("mBtnRightArrow");
    Wait(0.3f);
    ASSERT_EQ(Models().size(), 2u);
    // In a slide to the right, the old hero moves off to the left of the centre while the new one
    // is still to the right of it.
    EXPECT_LT(Models()[0]->GetNode().LocalPosition().x, 0);
    EXPECT_GT(Models()[1]->GetNode().LocalPosition().x, 0);
    // The name belongs to the old hero until the slide has ended.
    EXPECT_EQ(TextOf("mHeroName"), "Sylva Thornbow");
    Wait(0.5f);
    EXPECT_EQ(TextOf("mHeroName"), "Vesper");

    // Slot 3 is on show, so the slots 4, 2 and 1 remain in the order in which the team stands.
    for (const int slot : {4, 2, 1}) {
        Slide("mBtnRightArrow");
        EXPECT_EQ(Details().mItem->id(), HeroInSlot(slot));
    }
    EXPECT_FALSE(Sees("mBtnRightArrow"));

    // Three taps with no wait between them. Counted one by one they lead from Maren to Aurelia, to
    // Brann and back to Aurelia, and afterwards a single model must rest at the centre.
    for (const char* arrow : {"mBtnLeftArrow", "mBtnLeftArrow", "mBtnRightArrow"}) Tap(arrow);
    Wait(KSlideSeconds);
    EXPECT_EQ(TextOf("mHeroName"), "Aurelia Dawnwing");
    ASSERT_EQ(Models().size(), 1u);
    EXPECT_EQ(Models()[0]->GetNode().LocalPosition().x, 0);

    Click("mBtnBack");
    EXPECT_TRUE(Sees("EDIT TEAM"));
}

// The letters stand as AB..C, in the slots 0, 1 and 4. Sliding follows the standing order 0, 3, 4,
// 2, 1, so C comes right after A.
TEST_F(HeroDetailsTest, UnequipAndSwapActOnTheHeroThatHasSlidIn) {
    StartWithLetters();
    OpenSlot(0);
    // There is no wait after this tap, so the unequip falls into the slide and must already act on
    // C, not on A.
    Tap("mBtnRightArrow");
    Tap("XheroDetails/mBtnUnequip");
    UntilIdle();
    EXPECT_EQ(Saved(0, Msg::EHero), "AB...");
    EXPECT_EQ(ShownOnPage(), "AB...");

    OpenSlot(0);
    // With C gone, the next hero after A is B in slot 1, which is the index the editor must have
    // selected.
    Slide("mBtnRightArrow");
    Click("mBtnSwap");
    EXPECT_EQ(Page().mXEditHeroes->mCurSelectedIndex, 1);
    TapCard('E');
    LeaveEditor();
    EXPECT_EQ(Saved(0, Msg::EHero), "AE...");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(HeroDetailsTest, ARefusedUnequipLeavesTheWindowOpen) {
    StartWithLetters();
    OpenSlot(0);
    // The rewrite has to be in place before the click that causes the answer. A is on show, so an
    // unequip that went through would leave .B..C.
    Proxy().Rewrite<Msg::ChangeFormationA>([](auto& answer) { answer.set_err(-1); });
    Click("XheroDetails/mBtnUnequip");
    UntilIdle();
    EXPECT_TRUE(Sees("XheroDetails"));
    EXPECT_EQ(Saved(0, Msg::EHero), "AB..C");
}

TEST_F(HeroDetailsTest, AButtonAtItsLimitOnlySaysSo) {
    StartWithLetters([](Msg::RoleInfo& record) {
        Msg::Item& hero = *record.mutable_extend_info()->mutable_items_ary(Msg::EHero)->mutable_item_ary(0);
        const ItemRow row = Support::BuiltInTables().Find<Config::item>(hero.static_id());
        hero.set_powerup_level(GameRules::MaxLevelOfStaticItem(*row));
        hero.set_awaken_level(GameRules::KMaxAwakenLevel);
    });
    // A form count of 1 means that the button has opened no window above the details.
    const auto expectToast = [&](const char* button, const char* key) {
        Tap(button);
        Wait(0.5f);
        EXPECT_TRUE(Sees(LM::Get(key))) << key;
        EXPECT_EQ(Windowing::UIManager::GetInstance()->ShowCurrentStackUIFormsCount(), 1) << key;
    };
    OpenSlot(0);
    EXPECT_EQ(TextOf("mHeroLv"), "LV MAX");
    EXPECT_EQ(Find<Image>("mExpIcon")->GetFill(), 1);
    EXPECT_EQ(TextOf("mAwakenLv"), "5");
    EXPECT_FALSE(Sees("mEvolvePrompt") || Sees("mAwakenPrompt"));
    // This tap has no check of its own. The form count in the next call would show a window that
    // it had opened.
    Tap("mBtnSell");
    expectToast("mBtnPowerUp", "ERR_ItemMaxLevel");
    expectToast("mBtnEvolve", "MAX_STAR");
    expectToast("mBtnAwakenHero", "MAX_AWAKEN_LEV");

    // The same hero, opened from the list instead of the team, answers the power-up button with a
    // different text.
    Click("mBtnBack");
    TapCard('A');
    expectToast("mBtnPowerUp", "MAX_LEV");
}

TEST_F(HeroDetailsTest, AListedHeroShowsItsPriceUnlessItStandsInATeam) {
    StartWithLetters();
    TapCard('C');
    EXPECT_FALSE(Sees("mBtnSwap"));
    EXPECT_TRUE(Sees("In a team"));
    EXPECT_FALSE(Sees("mSellMoney"));

    Slide("mBtnRightArrow");
    // The card after C is the fourth of the heroes, hence index 3. One more slide then reaches the
    // end of the list.
    const int32_t price = XGameConfig::GetSellInfo(*Cards(Msg::EHero)[3]).awardnum();
    EXPECT_FALSE(Sees("In a team"));
    EXPECT_EQ(Find<Text>("XheroDetailsPackage/mSellMoney")->GetText(), " " + ToText(price));
    Slide("mBtnRightArrow");
    EXPECT_FALSE(Sees("mBtnRightArrow"));
}

TEST_F(HeroDetailsTest, TheBadgesTellWhatCanBePaidFor) {
    Msg::Item hero;
    // The copy is taken inside the callback because it is needed later for its id.
    StartVeteran([&](Msg::RoleInfo& record) { hero = Support::AddCard(record, 1011, 5); });
    OpenListed(hero);
    EXPECT_TRUE(Sees("mEvolvePrompt"));
    EXPECT_EQ(TextOf("mAwakenPrompt"), "2");

    // Takes away the gold and the loot that the two badges depend on. The window is then opened
    // afresh so that it reads the changed record.
    ChangeRecord([](Msg::RoleInfo& record) {
        record.set_gold(0);
        record.mutable_extend_info()->mutable_items_ary(Msg::ELoot)->clear_item_ary();
    });
    OpenListed(hero);
    EXPECT_FALSE(Sees("mEvolvePrompt") || Sees("mAwakenPrompt"));
}

TEST_F(HeroDetailsTest, ThePopUpsReturnToTheDetails) {
    StartVeteran();
    OpenSlot(4);
    Click("mBtnHeroSkill");
    UntilReady("mBtnClose");
    const SkillData skills = XRole::GetDynamicData(Details().mItem)->SkillData();
    EXPECT_EQ(TextOf("XHeroSkill/mName"), "Brann the Bold");
    EXPECT_EQ(Find<Text>("XHeroSkill/mLeaderDes")->GetText(), skills.mLeaderSkill->GetDesc());
    EXPECT_EQ(Find<Text>("XHeroSkill/mActiveDes")->GetText(), skills.mActiveSkill->GetDesc());
    // The skill window is closed by a tap on a bare point of the screen, not by its close button.
    Tap(Vec2{540, 1850});
    EXPECT_FALSE(Sees("XHeroSkill"));

    Click("mBtnEye");
    Click("XBigCard/back");
    Click("mBtnBack");
    EXPECT_TRUE(Sees("EDIT TEAM"));
}

TEST_F(HeroDetailsTest, TheRankButtonGivesThePagesBack) {
    StartVeteran();
    OpenSlot(4);
    Click("mBtnRank");
    // Details() is still dereferenced here, so the form object has to outlive its place on the
    // stack.
    EXPECT_FALSE(Windowing::UIManager::GetInstance()->IsOnStack(Details()));
    EXPECT_TRUE(XMenu::sXMenu->mNormal->IsActive());
}

TEST_F(HeroDetailsTest, ATeamMemberThatIsNotOwnedIsLeftOut) {
    StartWithLetters();
    // Puts an unowned id in C's place before the window opens. Of the team only A and B are left,
    // and the slide from A must go straight to B.
    TeamRecord::Current()->set_hero_ids(4, 777);
    OpenSlot(0);
    EXPECT_EQ(Details().Heroes().size(), 2u);
    Slide("mBtnRightArrow");
    EXPECT_EQ(Details().mItem->id(), HeroInSlot(1));
    EXPECT_EQ(Models().size(), 1u);
    EXPECT_FALSE(Sees("mBtnRightArrow"));
}

// The hero E, of level 5, has just been given levels.
class LevelUpTest : public HeroDetailsTest {
protected:
    static HeroDetails& Listed() { return *HeroDetails::OpenedFrom(false); }

    void SetUp() override {
        StartWithLetters();
        TapCard('E');
    }

    // Changes the shown item itself and sends no request. The level is set before the experience,
    // because the amount needed for the next level is worked out from the hero; half of it makes
    // the bar end at 0.5.
    void RaiseTo(int32_t level) {
        Msg::Item& hero = *Listed().mItem;
        hero.set_powerup_level(level);
        hero.set_remainexp(XRole::GetHeroOrGearNextExp(hero) / 2);
        Listed().ExpAni(level);
        Listed().PowerUpRefresh();
    }

    float Fill() const { return Find<Image>("mExpIcon")->GetFill(); }
    float PowerScale() const { return Find("mPwr")->LocalScale().x; }

    // Meant for the moment when the animation has ended: the power text must be back at scale 1.
    void ExpectStatsOfShownHero() {
        const ItemDynamicDataPtr stats = XRole::GetDynamicData(Listed().mItem);
        EXPECT_EQ(TextOf("attack/value"), GameMath::GetDoubleString(stats->mAttack));
        EXPECT_EQ(TextOf("recovery/value"), GameMath::GetDoubleString(stats->mRecovery));
        EXPECT_EQ(TextOf("health/value"), GameMath::GetDoubleString(stats->mHp));
        EXPECT_EQ(Find<Text>("mPwr")->GetText(), "PWR   " + GameMath::GetDoubleString(stats->mPwr));
        EXPECT_EQ(PowerScale(), 1);
    }
};

// One level takes 0.3 seconds. The samples at 0.15, 0.45 and 0.75 seconds therefore fall in the
// middle of the levels 5, 6 and 7, before the stats start to move.
TEST_F(LevelUpTest, TheBarTheStatsAndThePowerFollowOneAnother) {
    const std::string attack = TextOf("attack/value");
    const std::string health = TextOf("health/value");
    RaiseTo(7);
    Wait(0.15f);
    EXPECT_TRUE(Sees("LV 5 / *"));
    Wait(0.3f);
    EXPECT_TRUE(Sees("LV 6 / *"));
    EXPECT_LT(Fill(), 1);
    Wait(0.3f);
    EXPECT_TRUE(Sees("LV 7 / *"));
    EXPECT_EQ(TextOf("attack/value"), attack);

    // This is 1.6 seconds after the start: attack has begun to count and health has not. The power
    // text is at its largest at 2.6 seconds.
    Wait(0.85f);
    EXPECT_NEAR(Fill(), 0.5, 0.02);
    EXPECT_NE(TextOf("attack/value"), attack);
    EXPECT_EQ(TextOf("health/value"), health);
    Wait(1);
    EXPECT_EQ(PowerScale(), 1.75f);
    Wait(1);
    ExpectStatsOfShownHero();
}

TEST_F(LevelUpTest, WithoutANewLevelOnlyTheBarMoves) {
    RaiseTo(5);
    Wait(2);
    EXPECT_NEAR(Fill(), 0.5, 0.02);
    EXPECT_TRUE(Sees("LV 5 / *"));
    ExpectStatsOfShownHero();
}

TEST_F(LevelUpTest, ASecondPowerUpTakesOverAndEndsFullAtTheCap) {
    // After 0.7 seconds this count has reached level 7, so the second raise interrupts it.
    RaiseTo(9);
    Wait(0.7f);
    const int32_t cap = XGameConfig::MaxLevelOfStaticItem(XRole::_GetStaticItem(Listed().mItem->static_id()));
    RaiseTo(cap);
    // Allows 0.3 seconds for as many levels as the cap has, more than the count needs, and 3
    // seconds for the stats and the power.
    Wait(static_cast<float>(cap) * 0.3f + 3);
    EXPECT_EQ(TextOf("mHeroLv"), "LV MAX");
    EXPECT_EQ(Fill(), 1);
    ExpectStatsOfShownHero();
}

TEST_F(LevelUpTest, AnotherHeroKeepsItsOwnNumbers) {
    RaiseTo(6);
    // With one level fewer than in the first test, 2.3 seconds is the moment of the enlarged power
    // text. The neighbour that slides in must not inherit that scale.
    Wait(2.3f);
    Slide("mBtnLeftArrow");
    Wait(2);
    ExpectStatsOfShownHero();

    RaiseTo(14);
    Wait(0.4f);
    // Opens the first hero while the other's levels are still being counted, so neither level nor
    // stats may carry over.
    OpenListed(*Cards(Msg::EHero)[0]);
    Wait(5);
    EXPECT_TRUE(Sees("LV 25 / *"));
    ExpectStatsOfShownHero();
}

}  // namespace

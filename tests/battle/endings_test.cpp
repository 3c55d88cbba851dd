/*
 * Brings battles to their end by victory, defeat, quitting, a failed report or waves that cannot
 * be built, and checks what the server was told and what is left on the screen. WinAtOnce and
 * QuitByPause are short ways out, and Leftovers then searches the world for remains of the battle.
 * The proxy between game and server records the messages and can change, delay or spoil an answer,
 * which has to be arranged before the game asks for it.
 */
#include "battle/hud/forms/end_battle_ui_form.h"
#include "battle_fixture.h"
#include "data/cfg_mgr.h"

namespace {

using Testing::BattleBot;

class BattleEnd : public Testing::BattleTest {
protected:
    void WinAtOnce() {
        KillWave();
        // Needs the first wave of a stage with two. The second must stand before it can be killed,
        // or the blow would fall on the dead of the first; with three waves, another would still
        // be due and this wait would not end.
        Until([] { return !BattleUI::sInstance->HasNextWave() && !Enemy(0).mIsDead; });
        KillWave();
    }

    void QuitByPause() {
        Tap("mPauseBtn");
        Tap("mQuiltBattleBtn");
        UntilMainScene();
    }

    // Anywhere in the world, hidden or not, but for the windows.
    static std::vector<std::string> Leftovers() {
        std::vector<std::string> paths;
        for (const auto& root : Engine::World::Current().Roots()) {
            for (const Ref<Node>& node : root->Subtree()) {
                const bool isPooled =
                    node->Name().starts_with("Prefabs/Battle") || node->Name().starts_with("Prefabs/fx");
                // A battle form may stay in the tree while it is hidden, so it counts only when
                // active. Pooled prefabs count either way.
                const bool isShownForm = node->IsActive() && node->Get<BattleForm>();
                if (isPooled || isShownForm || node->Name() == "BattleEndAwardItem" || node->Get<FightManager>()) {
                    paths.push_back(node->Path());
                }
            }
        }
        if (XCanvas::Instance->mStartBattleMask->GetNode().IsActive()) paths.emplace_back("the start mask");
        if (Windowing::UIManager::GetInstance()->ShowCurrentStackUIFormsCount() > 0) paths.emplace_back("a window");
        // Returns names and not a number, so that a failed check prints what stayed behind.
        return paths;
    }
};

TEST(BattleRules, TheTurnBarIsHalfFullAtTheLimitOfTwoStars) {
    // Full up to 6 turns, then evenly down to a half at 10, so 8 turns give 0.75. At 20, twice the
    // limit, half of that half is left.
    for (const auto& [turns, fill] : {std::pair{0, 1.0f}, {6, 1.0f}, {8, 0.75f}, {10, 0.5f}, {20, 0.25f}}) {
        EXPECT_FLOAT_EQ(EndBattleUIForm::TurnBarFill(turns, 10, 6), fill);
    }
}

TEST_F(BattleEnd, TheFirstStageOpensWithTwoPagesOfTips) {
    StartBeginner();
    mBot.Start(GameRules::KFirstBattleID);
    Until("1/2");
    EXPECT_FALSE(Sees("mLeftBtn"));
    Click("NEXT");
    EXPECT_TRUE(Sees("Power Orbs are*"));
    Click("mLeftBtn");
    EXPECT_TRUE(Sees("Create Power Orbs*"));
    Click("NEXT");
    Click("CONTINUE");
    EXPECT_FALSE(Sees("BattleNewbieTipUIForm"));

    EXPECT_EQ(mBot.Finish(), BattleBot::TOutcome::EWon);
    mBot.Start(GameRules::KFirstBattleID, true);
    // Gives the tips time to open; a look straight after the start could miss them.
    Wait(3);
    EXPECT_FALSE(Sees("BattleNewbieTipUIForm"));
}

TEST_F(BattleEnd, AVictoryIsReportedAndShowsAwardsAndTheSupporter) {
    StartVeteran();
    mBot.Start(KTwoWaves);
    const Msg::RoleBriefInfo supporter = *Role().mLastSupportBrief;
    // An answer with nine stars must still show no more than three.
    Proxy().Rewrite<Msg::EndBattleA>([](Msg::EndBattleA& answer) { answer.set_starnums(9); });
    ASSERT_EQ(mBot.PlayToEnd(), BattleBot::TOutcome::EWon);

    const Msg::EndBattleR report = Proxy().Seen().Last<Msg::EndBattleR>();
    EXPECT_EQ(report.win(), 1);
    EXPECT_EQ(report.roundnums(), Board().mRoundNums);
    // A whole-number division: 7 combos in 3 rounds are reported as 2.
    EXPECT_EQ(report.avgcombo(), Board().mTotalComboSumForLog / Board().mRoundNums);
    EXPECT_EQ(report.teamcardnums(), 5);
    // The team fills places 0 to 4, and the supporter stands sixth.
    EXPECT_EQ(report.allyatk(), Card(5).mBaseAttack);

    Wait(2);
    EXPECT_EQ(Count("mStars"), 3);
    Until("mSupportContent");
    EXPECT_THAT(TextOf("mSupportName"), testing::EndsWith(supporter.name()));
    Click("ADD FRIEND");
    // The second click must not send a second request.
    Click("ADD FRIEND");
    ASSERT_EQ(Proxy().Seen().All<Msg::ReqAddFriendR>().size(), 1u);

    mBot.Finish();
    EXPECT_THAT(Leftovers(), testing::IsEmpty());
}

// A row that is too long for the view opens at its right end, where the last award stands, with an arrow towards
// the rest; five fit whole.
TEST_F(BattleEnd, TheAwardsShowWholeOrPointToThoseBeyond) {
    const auto isWhole = [](const Node& slot) {
        const Rect rect = slot.LocalRect();
        // The absolute value is needed because the two corners may come out in reverse order on
        // the screen, which would make a side negative.
        const Vec2 size = glm::abs(Engine::LocalToScreen(slot, rect.max) - Engine::LocalToScreen(slot, rect.min));
        const std::optional<Rect> seen = Engine::VisibleRect(slot);
        // A slot that is wholly clipped has no visible part and so is not whole; otherwise the two
        // sizes may differ by less than one.
        return seen && glm::distance(seen->Size(), size) < 1;
    };
    const auto awards = [] { return Testing::FindNodes("BattleEndAwardItem"); };
    StartVeteran();
    for (const int count : {5, 7}) {
        SCOPED_TRACE(count);
        mBot.Start(KTwoWaves);
        Proxy().Rewrite<Msg::EndBattleA>([count](Msg::EndBattleA& answer) {
            answer.clear_awarditems();
            for (int i = 0; i < count; ++i) *answer.add_awarditems() = Support::Make<Msg::Item>("type: EGold nums: 5");
        });
        ASSERT_EQ(mBot.PlayToEnd(), BattleBot::TOutcome::EWon);
        Until("mSupportContent");
        // The last one comes first, and in its place.
        Wait(0.5f);
        EXPECT_TRUE(isWhole(*awards().back()));
        // Allows 0.8 seconds for each award: 4 seconds for five and 5.6 for seven.
        Wait(0.8f * static_cast<float>(count));
        ASSERT_EQ(awards().size(), static_cast<size_t>(count));
        EXPECT_EQ(isWhole(*awards().front()), count == 5);
        EXPECT_TRUE(isWhole(*awards().back()));
        EXPECT_EQ(Sees("mMoreAwardsLeft"), count == 7);
        EXPECT_FALSE(Sees("mMoreAwardsRight"));

        if (count == 7) {
            const float row = PointOf("BattleEndAwardItem").y;
            // Pulling the row to the right brings its left end into view, so the arrow has to
            // change sides.
            Drag({200, row}, {1000, row}, 0.3f, 0.5f);
            Wait(1);
            EXPECT_TRUE(isWhole(*awards().front()));
            EXPECT_TRUE(Sees("mMoreAwardsRight") && !Sees("mMoreAwardsLeft"));
        }
        mBot.Finish();
    }
}

TEST_F(BattleEnd, ADefeatShowsItsBannerAndLeavesEvenFromUnderThePause) {
    Enter({KRedStriker});
    // Two enemies are due at once, and the first alone takes five more than the team has. Exactly
    // -5 at the end shows that the second did not strike.
    Enemy(0).mCurExecution = Enemy(1).mCurExecution = 1;
    Enemy(0).mBaseAttack = Team().mCurHP + 5;
    MatchThree('B');
    UntilMerged();
    Click("mPauseBtn");
    Until("DEFEAT");
    EXPECT_EQ(Team().mCurHP, -5) << "nobody strikes a fallen team";
    EXPECT_EQ(Proxy().Seen().Last<Msg::EndBattleR>().win(), 0);
    // Nothing is clicked after the banner, so the defeat has to leave by itself, though the pause
    // was opened before it.
    UntilMainScene();
    EXPECT_THAT(Leftovers(), testing::IsEmpty());
}

TEST_F(BattleEnd, ThePauseBlocksTheBoardUntilItIsResumed) {
    Enter({KRedStriker});
    Click("mPauseBtn");
    // Deal still writes the layout, as it goes to the grids directly; it is the drag that the
    // pause must stop.
    MatchThree('R');
    EXPECT_TRUE(Board().IsOptState(TOptState::EIdle));
    Click("RESUME");
    MatchThree('R');
    EXPECT_TRUE(Board().IsOptState(TOptState::EStartCD));
}

TEST_F(BattleEnd, WindowsStackedInAnyOrderCloseWithTheBattle) {
    Enter({KRedStriker});
    Click("mPauseBtn");
    WinAtOnce();
    mBot.Finish();
    EXPECT_THAT(Leftovers(), testing::IsEmpty());

    mBot.Start(KTwoWaves, true);
    WinAtOnce();
    Until("EndBattleUIForm");
    // Here the focus returns while the victory is already showing, and the scene is then changed
    // directly, without closing a window first. The battle above had the pause opened before the
    // victory.
    Engine::World::Current().SendFocus(true);
    Obrim::SceneHub::Instance().GotoLoginOrMain();
    UntilMainScene();
    EXPECT_THAT(Leftovers(), testing::IsEmpty());
}

TEST_F(BattleEnd, RegainingFocusLeavesAPauseUnderTheVictoryWhereItIs) {
    Enter({KRedStriker});
    // The very first victory switches the battle's layout off, and with it the notice of the focus.
    WinAtOnce();
    mBot.Finish();
    mBot.Start(KTwoWaves, true);
    Click("mPauseBtn");
    WinAtOnce();
    Until("EndBattleUIForm");

    Engine::World::Current().SendFocus(true);
    const Node& victory = EndBattleUIForm::sInstance->GetNode();
    // The last child lies on top, so a pause brought forward by the focus would take this place
    // from the victory.
    EXPECT_EQ(victory.Parent()->Children().back().Get(), &victory);
}

TEST_F(BattleEnd, QuittingAtAnyMomentLeavesNothingBehindAndReportsNothing) {
    constexpr int32_t KCheapStage = 101002;
    StartVeteran();
    // From under the start mask, through merges, attacks and the wave change.
    for (const float seconds : {0.0f, 1.0f, 2.2f, 3.1f, 3.6f, 4.8f, 5.3f, 6.2f, 7.8f, 9.0f, 10.5f}) {
        mBot.Start(KCheapStage, true);
        // Unlike Enter, this neither waits for the first turn nor tames the enemies, so a quit can
        // also fall into the opening or into an attack.
        Deal({"..R", "RR.Rr"});
        mBot.DragBall({2, 4}, {2, 3});
        Wait(seconds);
        QuitByPause();
        ASSERT_THAT(Leftovers(), testing::IsEmpty()) << seconds;
    }
    // Looked at after all the rounds, so a report sent late by an earlier battle would show too.
    EXPECT_THAT(Proxy().Seen().All<Msg::EndBattleR>(), testing::IsEmpty());

    XRole::sCurFormationIndex = 2;
    mBot.Start(KCheapStage, true);
    // The chosen formation has three heroes; cards left over from the battles before would raise
    // the count.
    EXPECT_EQ(Count("HeroItem"), 3);
}

TEST_F(BattleEnd, AFailedReportStillLeavesTheBattle) {
    const std::function<void()> faults[] = {
        [this] { Proxy().Rewrite<Msg::EndBattleA>([](Msg::EndBattleA& answer) { answer.set_err(-1); }); },
        [this] { Proxy().CutAt(Msg::TheEndBattleA); },
        [this] { Proxy().Garble(Msg::TheEndBattleA); },
    };
    StartVeteran();
    for (const auto& fault : faults) {
        mBot.Start(KTwoWaves, true);
        // Set up before the win, since the report goes out when the battle ends.
        fault();
        WinAtOnce();
        UntilMainScene();
    }
    // One report for each battle: a failed one is not sent again.
    EXPECT_EQ(Proxy().Seen().All<Msg::EndBattleR>().size(), std::size(faults));
}

TEST_F(BattleEnd, ABattleWhoseWavesCannotBeBuiltIsLeft) {
    using Row = Config::battle::Record;
    const std::function<void(Row&)> faults[] = {
        [](Row& row) { row.set_id(1); },           [](Row& row) { row.clear_wave_nums(); },
        [](Row& row) { row.set_wave_nums(1, 6); }, [](Row& row) { row.clear_monster_sets(); },
        [](Row& row) { row.set_boss_id(404); },
    };
    StartVeteran();
    // A copy, because SaveTable replaces the table in use. Every fault starts from it, so faults
    // do not add up, and the row is still found after the first fault has changed its id.
    const Config::battle sound = *CfgMgr::GetTable<Config::battle>();
    for (const auto& fault : faults) {
        Config::battle table = sound;
        fault(*std::ranges::find(*table.mutable_records(), KTwoWaves, &Row::id));
        ASSERT_TRUE(CfgMgr::SaveTable("battle", table.SerializeAsString()));
        mBot.Start(KTwoWaves, true);
        // With a fault in the second wave only, the first can still stand and has to fall before
        // the broken one is reached. With no enemies in the list this does nothing.
        KillWave();
        UntilMainScene();
    }
    EXPECT_THAT(Proxy().Seen().All<Msg::EndBattleR>(), testing::IsEmpty());
}

}  // namespace

namespace {

// The fade's canvas lingers for a moment after the main scene has come. A window's mask may put the root canvas behind
// it, and still the lock must not go down with the fade.
TEST_F(BattleEnd, ARequestJustAfterLeavingLocksTheMainSceneUntilItsAnswer) {
    Enter({KRedStriker});
    QuitByPause();
    Until(
        [] {
            const std::vector<Ref<Node>> shields = Testing::FindNodes("TapShield");
            // Waits for the shield to be switched off, not for its node to vanish, so the test
            // goes on while the fade's canvas may still linger.
            return !shields.empty() && !shields[0]->IsActive();
        },
        "the fade has ended");
    Tap("mOpenStanminaUIFormBtn");
    Frame();

    // Holding the answer back keeps the first request open, so the second tap must meet the lock.
    // Without it two purchases would be recorded.
    Proxy().Delay(Msg::TheBuyPveEnergyA);
    Tap("mBuyBtn#2");
    Wait(1);
    Tap("mBuyBtn#1");
    Wait(0.5f);
    EXPECT_EQ(Proxy().Seen().All<Msg::BuyPveEnergyR>().size(), 1);

    Proxy().ReleaseDelayed();
    UntilIdle();
    // After the late answer, a new login must find the same state that the game already shows.
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

}  // namespace

/*
 * Plays through buying and opening packs as a user would: from the store to the details window,
 * through the card show and back to the menu. Tests start a veteran or a beginner, often replace
 * the server's answer to the opening so that the cards are known, then click through the windows
 * and read the scene. PackTest notes when a show started, and WaitTill measures from there, so
 * UntilShowStarts has to come first. Tests that alter config rows do so before they open the
 * window that shows them.
 */
#include "data/x_consts.h"
#include "player/helpers/general_method.h"
#include "screens/campaign/campaign_fixture.h"
#include "screens/campaign/pack_show/xpack_reward_show_item.h"
#include "screens/main/menu/xmenu.h"
#include "support/error_log.h"
#include "ui/widgets/newbie_rect.h"

namespace {

// Times are measured from the start of the show and not of the test, so that what the clicks and
// the answer take does not shift the checks.
class PackTest : public CampaignTest {
protected:
    static constexpr int32_t KHeroPack = 101;
    // 5 gold is below the fine limit of 10000 and 60000 is exactly the rare limit, as
    // CurrenciesAreRareByTheirAmount checks. So the first card turns with the crowd and the second
    // by itself.
    static constexpr const char* KCommonGold = "type: EGold nums: 5";
    static constexpr const char* KRareGold = "type: EGold nums: 60000";

    // Opens a hero pack that holds these items, and returns as its show starts.
    void OpenPackOf(const std::vector<std::string>& items) {
        // Has to be in place before OPEN PACK sends its request. The items are captured by value,
        // so the rewrite does not depend on the caller's temporary vector. Only the item list of
        // the answer is replaced.
        Proxy().Rewrite<Msg::OpenChestA>([items](auto& answer) {
            answer.clear_items();
            for (const std::string& item : items) *answer.add_items() = Support::Make<Msg::Item>(item);
        });
        Click("Hero Pack");
        Click("OPEN PACK");
        UntilShowStarts();
    }

    // Takes the moment at which the opening effect is found in the scene as second 0 of the show.
    void UntilShowStarts() {
        Until([] { return Node::FindInScene("Fx_OpenCard") != nullptr; }, "the show has started");
        mShowStart = Time::Now();
    }

    // Takes a second of the show and not a duration, so that delays do not add up: WaitTill(4.5f)
    // after WaitTill(3.4f) waits about 1.1 seconds more. For a second already past, the condition
    // holds from the start.
    void WaitTill(float secondOfShow) {
        Until([&] { return Time::Now() >= mShowStart + secondOfShow; });
    }

    static int CardsFaceUp() { return CountActive("XPackRewardShow/mListFront"); }
    float CoverAlpha() const { return Find<CanvasGroup>("mCGBlackMask")->GetAlpha(); }
    int32_t FeaturedId() const { return Find<XItem>("PackBigShow/XItem")->mItem->static_id(); }

    // Holds 0 until UntilShowStarts has run. WaitTill would then measure from the clock's origin
    // and not from a show.
    double mShowStart = 0;
};

TEST_F(PackTest, AGemPackShowsItsContentsIsPaidForAndOpensAgainWhileTheGemsLast) {
    // Two openings use up exactly these 300 gems, so the first show can still offer OPEN AGAIN,
    // the second cannot, and a third opening is refused.
    StartVeteran([](Msg::RoleInfo& record) { record.set_gem(300); });
    Click("Hero Pack");
    for (const char* line : {"1 Hero, 2 or 3 stars", "2 Vials or Flasks", "1000 Gold"}) EXPECT_TRUE(Sees(line)) << line;
    EXPECT_EQ(Count("XPackHeroHeadItem"), 4);

    Click("OPEN PACK");
    UntilShowStarts();
    // Both the tab bar and the top bar have to be gone while the show runs; either one alone fails
    // the check.
    EXPECT_FALSE(Sees("XMenu") || Sees("XNavigator"));
    Click("OPEN AGAIN");
    UntilShowStarts();
    Until("CONTINUE");
    EXPECT_FALSE(Sees("OPEN AGAIN"));
    // This test leaves the server's answer as it is, so the number of cards is compared with the
    // answer and not with a fixed number.
    EXPECT_EQ(Count("XPackRewardShowItem"), Proxy().Seen().Last<Msg::OpenChestA>().items_size());
    Click("CONTINUE");
    EXPECT_EQ(TextOf("XNavigator/gems"), "0");

    Click("Hero Pack");
    Click("OPEN PACK");
    Until("Not enough gems.");
    Click("XPackDetails/mBtnBack");
    Click("XMenu/PLAY");
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

TEST_F(PackTest, LeavingTheShowThroughTheProfileBringsTheTabBarBack) {
    StartVeteran();
    constexpr int64_t KOpenClan = 3;
    // The clan is joined before the show, and UntilIdle lets the request finish, because the way
    // out of the show leads through the guild's window.
    Role().ReqClanJoin(KOpenClan);
    UntilIdle();
    OpenPackOf({KCommonGold});
    Until("CONTINUE");
    Click("mBtnRank");
    Click("XPlayerProfile/mBtnGuild");
    Click("GuildUIForm/back");
    // There is no EXPECT here: the test rests on the clicks finding their targets. The tab bar is
    // used while the show still waits for CONTINUE, and has to be there again after it.
    Click("XMenu/mListBtn#1");
    Click("CONTINUE");
    Click("XMenu/PLAY");
}

TEST_F(PackTest, ATimedPackListsItsTiersAndMovesOnToTheNext) {
    StartVeteran();
    Until("ENDS IN*");
    EXPECT_FALSE(Sees("Comet Pack I"));
    Click("Comet Pack I");
    EXPECT_TRUE(Sees("XPackDetails/ENDS IN*"));
    Click("DROP RATES");
    EXPECT_EQ(Count("XActivityPackDropRateItem"), 3);
    EXPECT_TRUE(Sees("XActivityPackDropRateItem/500"));
    EXPECT_THAT(TextOf("XActivityPackDropRate/mOdds"), testing::HasSubstr("III: Aurelia or Vesper: 80% 3 stars"));
    Click("XActivityPackDropRate/back");

    Click("OPEN PACK");
    Until("CONTINUE");
    EXPECT_FALSE(Sees("OPEN AGAIN"));
    Click("CONTINUE");
    EXPECT_TRUE(Sees("Comet Pack II"));
}

// A translation may place the word "END " where its text asks for it.
TEST_F(PackTest, TheEndLabelsPassTheirWordToTheText) {
    StartVeteran();
    // Works on a copy, so the loaded table keeps its text. The source below captures the shared
    // pointer, which keeps the copy alive for as long as the translator holds that source.
    auto texts = std::make_shared<Config::string_resource>(*CfgMgr::GetTable<Config::string_resource>());
    for (auto& row : *texts->mutable_records()) {
        // The braces mark where the word goes: with "END " put in, the label reads "END IN"
        // followed by the time.
        if (row.key() == "ENDS") row.set_en("#{}IN");
    }
    Obrim::Translator::Instance().SetTableSource([texts] { return texts; });
    // Leaving the store tab and coming back makes its labels ask for their text again, now from
    // the new source.
    Click("XMenu/CARDS");
    Click("XMenu/STORE");
    Until("END IN*");
    Click("Comet Pack I");
    EXPECT_TRUE(Sees("XPackDetails/END IN *"));
}

TEST_F(PackTest, RareCardsTurnOneByOneAndShakeTheScreenBeforeTheRestTurn) {
    StartVeteran();
    OpenPackOf({KCommonGold, KRareGold, KCommonGold, KCommonGold, KRareGold});
    // Looks the card up anew at each call, so it gives the place at that moment: first the centre,
    // later more than 200 units away from it.
    const auto placeOfLast = [] { return Testing::FindNodes("XPackRewardShow/quality3").back()->Position(); };
    const Node& camera = XCanvas::Instance->mUICamera->GetNode();
    const Vec3 restingPlace = camera.LocalPosition();

    // The timetable for five cards, two of them rare: at 3.4 the last rare card still lies in the
    // centre, by 4.5 it is dealt out and no card has turned. One rare card is up by 5.3 and both
    // by 6.2, the other three follow by 8.1, and CONTINUE by 8.35.
    WaitTill(3.4f);
    EXPECT_EQ(placeOfLast(), Find("mTraCenter")->Position());
    WaitTill(4.5f);
    EXPECT_GT(glm::length(placeOfLast()), 200);
    EXPECT_EQ(CardsFaceUp(), 0);
    WaitTill(5.3f);
    EXPECT_EQ(CardsFaceUp(), 1);
    WaitTill(6.2f);
    EXPECT_EQ(CardsFaceUp(), 2);
    EXPECT_TRUE(Sees("Tap to flip them all"));
    // Has to be read while the shake of the second rare card still runs; once it has ended, the
    // camera is back at its resting place.
    EXPECT_NE(camera.LocalPosition(), restingPlace);
    WaitTill(7.2f);
    // The pause after the last rare card: the count stays at 2 here, then goes to 5 in one go.
    EXPECT_EQ(CardsFaceUp(), 2);
    WaitTill(8.1f);
    EXPECT_EQ(CardsFaceUp(), 5);
    EXPECT_FALSE(Sees("Tap to flip them all"));
    EXPECT_FALSE(Sees("CONTINUE"));
    WaitTill(8.35f);
    EXPECT_TRUE(Sees("CONTINUE"));
    // Compared with a tolerance, as the shake may leave a rounding error but no visible shift.
    EXPECT_LT(glm::distance(camera.LocalPosition(), restingPlace), 0.01f);
}

TEST_F(PackTest, ATapFlipsAllAndEndsTheShowASecondLater) {
    StartVeteran();
    OpenPackOf({KRareGold, KRareGold, KCommonGold});
    // The tap comes before a rare card turns by itself: in the five-card show none had turned at
    // 4.5. So three faces at 4.6 are the work of the tap, and the checks at 4.6 and 5.2 enclose
    // the end, due about a second after 3.9.
    WaitTill(3.9f);
    Tap(Vec2(540, 300));
    WaitTill(4.6f);
    EXPECT_EQ(CardsFaceUp(), 3);
    EXPECT_FALSE(Sees("CONTINUE"));
    WaitTill(5.2f);
    EXPECT_TRUE(Sees("CONTINUE"));
}

TEST_F(PackTest, TheLastStepOfOneShowDoesNotReachTheNext) {
    StartVeteran();
    OpenPackOf({KRareGold});
    Until("OPEN AGAIN");
    // Leaves the first show as soon as the button appears, when a timed step of it may still be
    // due. Such a step would change the number of effects in the second show, which has to match
    // the second answer two seconds in.
    Tap("OPEN AGAIN");
    UntilShowStarts();
    WaitTill(2);
    EXPECT_EQ(CountActive("mListEffect"), Proxy().Seen().Last<Msg::OpenChestA>().items_size());
}

TEST_F(PackTest, AShowEndsEvenIfTheSceneIsReplacedUnderIt) {
    StartVeteran();
    // A rare card shakes the camera of the scene that has come meanwhile.
    for (const char* item : {KCommonGold, KRareGold}) {
        SCOPED_TRACE(item);
        OpenPackOf({item});
        // Comes right after the start, so that the later steps of the show run with the new scene
        // in place. The show must not rely on anything that went with the old one.
        Obrim::SceneHub::Instance().GotoLoginOrMain();
        Click("CONTINUE");
        EXPECT_TRUE(Sees("XMenu") && Sees("XNavigator"));
    }
}

// A new login may show its screen while the answer comes, and the show then plays before it was ever seen.
TEST_F(PackTest, AShowThatStartsUnderTheLoginScreenStillShakesAndEnds) {
    StartVeteran();
    Proxy().Rewrite<Msg::OpenChestA>([](auto& answer) {
        answer.clear_items();
        *answer.add_items() = Support::Make<Msg::Item>(KRareGold);
    });
    // The order matters: the answer is held back, the pack is bought, the canvas goes to its
    // loading state, and only then is the answer let through. Otherwise the show would start on a
    // visible canvas.
    Proxy().Delay(Msg::TheOpenChestA);
    Click("Hero Pack");
    Click("OPEN PACK");
    XCanvas::Instance->SetState(TCanvasState::Loading);
    Proxy().ReleaseDelayed();
    // Longer than the whole show, since even five cards with two rare ones are done by 8.35
    // seconds. So the show plays to its end under the loading state.
    Wait(9);
    XCanvas::Instance->SetState(TCanvasState::Main);
    Click("CONTINUE");
    EXPECT_TRUE(Sees("XMenu") && Sees("XNavigator"));
}

TEST_F(PackTest, ACentredHeroTurnsOverAndGoesBackFaceUpToItsPlace) {
    StartVeteran();
    // One card of each kind: the hero has a back to turn to, the gold has none. The loop finds out
    // from the item's type which one it holds.
    OpenPackOf({"type: EHero id: 77 static_id: 1011 nums: 1 powerup_level: 1", KCommonGold});
    UntilReady("CONTINUE");
    for (const char* query : {"XPackRewardShow/XItem#1", "XPackRewardShow/XItem#2"}) {
        const Ref<XItem> card = Find<XItem>(query);
        const bool isHero = card->mItem->type() == Msg::EHero;
        // Place and size are read before the click, as the measure for the card's return.
        const Vec3 place = card->mCard->Position();
        const Vec3 scale = card->mCard->WorldScale();
        Click(query);
        Wait(1);
        // The centre is the origin of world space, so the length of the position is the distance
        // from it.
        EXPECT_LT(glm::length(card->mCard->Position()), 1);
        EXPECT_GT(card->mCard->WorldScale().x, 2 * scale.x);

        Tap(Vec2(540, 960));
        // A tap on the centred card turns the hero over but leaves the gold as it is.
        EXPECT_EQ(card->mIfBack, isHero);
        // A tap at the edge sends the card back. The hero leaves while showing its back, and must
        // arrive face up.
        Tap(Vec2(40, 960));
        Wait(1);
        EXPECT_FALSE(card->mIfBack);
        EXPECT_LT(glm::distance(card->mCard->Position(), place), 1);
        EXPECT_LT(glm::distance(card->mCard->WorldScale(), scale), 0.001f);
    }
}

TEST_F(PackTest, TheChosenLeaderStaysInTheCentre) {
    StartBeginner();
    Click("Maren's Tide");
    Click("CHOOSE");
    Until("mTraCenterForHero/Maren*");
    // In the test above this same tap sends a card back to its place. The chosen leader has no
    // place to return to and must stay until CONTINUE.
    Tap(Vec2(40, 960));
    Wait(1);
    EXPECT_TRUE(Sees("mTraCenterForHero/Maren*"));
    Click("CONTINUE");
    EXPECT_TRUE(Sees("XMenu/CARDS/NewbieRect"));
}

// The first-purchase hint waits for the guide, and its arrow, over a whole bounce, stays clear of the section's title.
TEST_F(PackTest, TheFirstPurchaseHintWaitsForTheGuideAndKeepsItsArrowBelowTheTitle) {
    StartBeginner([](Msg::RoleInfo& record) {
        record.set_guidebits(Msg::EGuide_ChooseHero);
        record.set_gem(600);
    });
    EXPECT_TRUE(Sees("XMenu/CARDS/NewbieRect"));
    EXPECT_FALSE(Sees("XStore/NewbieRect"));

    // Marks these steps as done in the role directly, without playing them, so that the guide no
    // longer holds the hint back. The store is entered afresh afterwards.
    for (const Msg::TGuideBit step : {Msg::EGuide_SetLeader, Msg::EGuide_StartCampaign, Msg::EGuild_Upgrade}) {
        Role().SetGuideBitDone(step);
    }
    Click("XMenu/CARDS");
    Click("XMenu/STORE");
    Until("XStore/NewbieRect");
    // Measured against the parent of the title, so the arrow has to clear the whole heading and
    // not just its letters.
    ExpectToKeepClearOf(*Find<NewbieRect>("XStore/NewbieRect")->mArrowParent->Child(0),
                        *Find("XStore/PACKS")->Parent());
}

TEST_F(PackTest, ALeadersPackAfterAClosedTimedPackShowsNoEndTime) {
    StartBeginner();
    Click("Comet Pack I");
    EXPECT_TRUE(Sees("XPackDetails/ENDS IN*"));
    // As the start of a battle does, which leaves the window without its back step.
    Windowing::UIManager::GetInstance()->CloseUIFormsOfState();
    // The back step would have shown the menu again. As it was skipped, the test does so itself to
    // reach the next pack.
    XMenu::sXMenu->mNormal->SetActive(true);
    Click("Maren's Tide");
    // Gives a countdown left over from the timed pack the time to write its label into this
    // window.
    Wait(2);
    EXPECT_FALSE(Sees("XPackDetails/ENDS IN*"));
    Click("CHOOSE");
    Until("mTraCenterForHero/Maren*");
}

TEST_F(PackTest, CurrenciesAreRareByTheirAmount) {
    // Both limits are the lowest amount of their grade, so each is tested at the limit and one
    // below it. For gold, 9999 is common, 10000 and 59999 are fine, and 60000 is rare.
    struct Case {
        Msg::TItemType type;
        int32_t fine;
        int32_t rare;
    };
    const std::vector<Case> cases{{Msg::EGold, 10000, 60000},
                                  {Msg::EGem, 50, 200},
                                  {Msg::EPVE_Energy, 100, 500},
                                  {Msg::EDailyEnergy0, 3, 10},
                                  {Msg::EGearEnergy, 3, 10}};
    for (const Case& from : cases) {
        const auto qualityAt = [&](int32_t amount) {
            Msg::Item item;
            item.set_type(from.type);
            item.set_nums(amount);
            return QualityOf(item);
        };
        SCOPED_TRACE(from.type);
        EXPECT_EQ(qualityAt(from.fine - 1), TQuality::ECommon);
        EXPECT_EQ(qualityAt(from.fine), TQuality::EFine);
        EXPECT_EQ(qualityAt(from.rare - 1), TQuality::EFine);
        EXPECT_EQ(qualityAt(from.rare), TQuality::ERare);
    }
}

// Relics are of no use before a team's first relic slot opens, so neither is a pack of them.
TEST_F(PackTest, TheRelicPackIsSoldFromTheRankThatOpensTheFirstRelicSlot) {
    // Read from the unlock table, so the test follows when the slot's rank changes. The last check
    // fails if the pack's own need_level does not follow too.
    const int32_t firstSlotRank = Obrim::XMainGeneralMethod::mArrUnlockLevel.front();
    StartVeteran([&](Msg::RoleInfo& record) {
        record.set_level(firstSlotRank - 1);
        record.set_exp(Support::ExpOfRank(firstSlotRank - 1));
    });
    // Waits for a pack that is on sale, since the absence of the other would prove nothing in a
    // store that is still empty.
    Until("Hero Pack");
    EXPECT_FALSE(Sees("Relic Pack"));
    EXPECT_EQ(CfgMgr::GetRecordById<Config::chest>(XConsts::BASE_PACK_ID[1])->need_level(), firstSlotRank);
}

TEST_F(PackTest, TheBigShowMovesOnByItselfAndLeavingEndsItsFade) {
    StartVeteran();
    Click("Relic Pack");
    const int32_t first = FeaturedId();
    // The featured item is still the same at 6.9 seconds and has changed by 7.4, so it moves on
    // after about seven.
    Wait(6.9f);
    EXPECT_EQ(FeaturedId(), first);
    Wait(0.5f);
    EXPECT_NE(FeaturedId(), first);

    Wait(1);
    // This tap starts a fade, and half a second later the cover is still partly dark. Leaving at
    // that point must not keep the cover dark in the window opened next.
    Tap(Vec2(900, 300));
    Wait(0.5f);
    EXPECT_GT(CoverAlpha(), 0.3f);
    Tap("XPackDetails/mBtnBack");
    Wait(2);
    Click("Hero Pack");
    EXPECT_EQ(CoverAlpha(), 0);

    Tap("PackBigShow/XItem");
    Until("XheroDetailsEvolve");
}

TEST_F(PackTest, APackForGoldShowsTheGoldAndIsCoveredWithoutEnough) {
    StartVeteran([](Msg::RoleInfo& record) { record.set_gold(4321); });
    // With 4321 gold, a price of 4322 is one short and a price of 4321 is just met, so the mask
    // has to show for the first and not for the second.
    for (const int32_t price : {4322, 4321}) {
        ChangeRow<Config::chest>(KHeroPack, [price](auto& pack) {
            pack.set_consume_type(Msg::EGold);
            pack.set_consume_num(price);
        });
        Click("Hero Pack");
        EXPECT_EQ(TextOf("XPackDetails/balance"), "4321");
        EXPECT_EQ(Sees("mTwoOpenPackMask"), price > 4321);
        if (price > 4321) {
            Tap("OPEN PACK");
            // Leaves time for a request to go out, so that the empty list below means that none
            // was sent.
            UntilIdle();
            EXPECT_TRUE(Proxy().Seen().All<Msg::OpenChestR>().empty());
        }
        Click("XPackDetails/mBtnBack");
    }
}

TEST_F(PackTest, FaultyRowsAndItemsAreLeftOutAndTheShowStillEnds) {
    StartVeteran();
    // Damages several fields of one row at once. The window has to drop just what they concern: 3
    // heads remain of the 4 in the untouched pack, and 2 lines of contents of its 3.
    ChangeRow<Config::chest>(KHeroPack, [](auto& pack) {
        pack.set_quality(9);
        pack.clear_big_show_item_ids();
        pack.set_little_show_item_ids(0, 12345);
        pack.set_loots_ids(0, 12345);
        pack.clear_speloot_nums();
    });
    ChangeRow<Config::item>(1011, [](auto& hero) { hero.set_loot_quality(7); });
    ErrorLog log;
    Click("Hero Pack");
    EXPECT_EQ(Count("XPackHeroHeadItem"), 3);
    EXPECT_EQ(Count("XPackDropRatePrompt"), 2);
    Click("XPackDetails/mBtnBack");

    OpenPackOf({"type: EHero id: 77 static_id: 1011 nums: 1", "type: ELoot id: 12345 static_id: 12345 nums: 1",
                "type: EScrolls id: 78 static_id: 4001 nums: 1", KCommonGold});
    WaitTill(6.7f);
    // Two of the four items get a card. The end of the show must not wait for the two that were
    // left out.
    EXPECT_EQ(CardsFaceUp(), 2);
    EXPECT_FALSE(log.Take().empty());
    Click("CONTINUE");
}

// The card's layout follows the item's type, and so must the face painted on it, whatever kind its row is of.
TEST_F(PackTest, AnItemWhoseTypeBeliesItsRowStillGetsACard) {
    StartVeteran();
    ErrorLog log;
    // The same row is given under two types, 300070 as a scroll and as gear, and 1011, a hero's
    // row in the tests above, comes as loot. All four have to turn up.
    OpenPackOf({"type: EScrolls id: 78 static_id: 300070 nums: 1", "type: ELoot id: 1011 static_id: 1011 nums: 2",
                "type: ECatalyst id: 2012 static_id: 2012 nums: 3", "type: EGear id: 79 static_id: 300070 nums: 1"});
    WaitTill(7.5f);
    EXPECT_EQ(CardsFaceUp(), 4);
    Click("CONTINUE");
    EXPECT_TRUE(Sees("XMenu") && Sees("XNavigator"));
}

}  // namespace

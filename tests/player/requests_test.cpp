/*
 * Sends the player's requests to a running server and checks that the client's own changes to its
 * record match what the server has stored. Most steps follow one pattern: make a request with mSpy
 * as its reply, let End wait until nothing is under way, then log in again and compare the
 * records. Answers rewritten in the proxy cover refusals and incomplete data, which the server
 * would not send on demand. The last fixture plays a long random series from a fixed seed and
 * compares once at its end.
 */
#include <random>

#include "data/cfg_mgr.h"
#include "data/x_game_config.h"
#include "player/player_test.h"

namespace {

using namespace Obrim::XMainGeneralMethod;
using testing::ElementsAre;

constexpr int32_t KTansy = 1011;
constexpr int32_t KSword = 2011;
constexpr int32_t KRedCrystal = 200020;
constexpr int32_t KRedExpCard = 300070;
constexpr int32_t KRelicExpCard = 300270;
// The stage that the veteran's record can win next; winning it makes 103005 the next one.
constexpr int32_t KNextMainStage = 103004;

class RequestTest : public PlayerTest {
protected:
    // The request succeeds and changes the record, and the server has come to the same result.
    void ExpectAppliedAsOnTheServer(const std::string& what) {
        SCOPED_TRACE(what);
        // This has to be a copy, since the role goes on to change the record that it points to.
        const Msg::RoleInfo before = *Role().RoleInfo();
        EXPECT_EQ(End(), "success");
        EXPECT_FALSE(Messages::Equals(before, *Role().RoleInfo()));
        // This logs in again, so each call of this method leaves the role with a fresh record.
        // Rows that a test fetched earlier keep their ids but no longer belong to it.
        EXPECT_EQ(DifferencesAfterRelogin(), "");
    }

    static Msg::EndBattleR Outcome(int32_t battleId, bool isWon) {
        return Support::Make<Msg::EndBattleR>(
            fmt::format("battleId: {} win: {} roundNums: 3", battleId, isWon ? 1 : 0));
    }
};

TEST_F(RequestTest, CardsGrowAndSellAsOnTheServer) {
    StartVeteran([](Msg::RoleInfo& record) {
        for (int i = 0; i < 3; ++i) Support::AddCard(record, KTansy, 10);
        Support::AddCard(record, KSword, 10);
    });
    // Indexes up to 4 are used below, so the three heroes added above are not enough: the veteran
    // has to bring at least two spare ones of its own.
    ItemList heroes = Spare(Msg::EHero, KTansy);
    ItemList relics = Spare(Msg::EGear, KSword);

    // These rows outlive the record that they came from.
    Relogin();
    Role().ReqUpgradeItem(heroes[1], {heroes[0]->id()}, {KRedExpCard, KRedExpCard}, mSpy);
    ExpectAppliedAsOnTheServer("hero power-up");
    EXPECT_GT(heroes[1]->powerup_level(), 1);
    Role().ReqUpgradeItem(relics[1], {relics[0]->id()}, {KRelicExpCard}, mSpy);
    ExpectAppliedAsOnTheServer("relic power-up");

    Role().ReqChangeFormation(Msg::EHero, ExtractMothedGetFormationArr(Msg::EHero, 2, heroes[2]->id()), mSpy);
    ExpectAppliedAsOnTheServer("team change");
    Role().ReqAwakenHero(heroes[3]->id(), heroes[2]->id(), mSpy);
    ExpectAppliedAsOnTheServer("awakening with a sacrifice from a team");
    // The sacrificed hero was put into slot 2 just before, so using it up must also empty that
    // slot, or the team would name a card that is gone.
    EXPECT_EQ(Role().GetFormation(0)->hero_ids(2), 0);

    Role().ReqEvolveItem(heroes[3]->id(), Msg::EHero, mSpy);
    ExpectAppliedAsOnTheServer("evolution");
    Role().ReqEvolveItem(relics[2]->id(), Msg::EGear, mSpy);
    ExpectAppliedAsOnTheServer("relic crafting");
    Role().ReqEvolveItem(KRedCrystal, Msg::ECatalyst, mSpy);
    ExpectAppliedAsOnTheServer("catalyst crafting");
    // Heroes 1 and 4 are the ones left to sell: 0 was used for the power-up, 2 was sacrificed and
    // 3 has evolved.
    Role().ReqSellItems(Msg::EHero, {heroes[1]->id(), heroes[4]->id()}, mSpy);
    ExpectAppliedAsOnTheServer("sale");
    EXPECT_THAT(mLog.Take(), testing::IsEmpty());
}

TEST_F(RequestTest, PurchasesAndProfileChangesApplyAsOnTheServer) {
    StartVeteran();
    for (const int32_t chest : {101, 201, 301, 401, 402}) {
        Role().ReqOpenChest(chest, mSpy);
        ExpectAppliedAsOnTheServer(fmt::format("chest {}", chest));
    }
    Role().ReqBuyPveEnergy(1, mSpy);
    ExpectAppliedAsOnTheServer("stamina");
    Role().ReqAddCardPackSize(mSpy);
    ExpectAppliedAsOnTheServer("pack size");

    Role().ReqRefreshEventShop(2, mSpy);
    EXPECT_EQ(End(), "success");
    EXPECT_GT(Role().GetShopEndTime(2), Role().CurServerTime());
    // Good 206 is bought twice on purpose. Its count must read 2 afterwards, although the role has
    // logged in again after every purchase.
    for (const int32_t good : {206, 206, 207, 208}) {
        Role().ReqBuyEventGood(good, 1, mSpy);
        ExpectAppliedAsOnTheServer(fmt::format("good {}", good));
    }
    EXPECT_EQ(Role().GetGoodBuyNums(206), 2);

    Role().ReqRoleRename("Ada", mSpy);
    ExpectAppliedAsOnTheServer("rename");
    Role().ReqChangeRoleInfo(3, "Hello", 0, mSpy);
    ExpectAppliedAsOnTheServer("profile");
    Role().ReqChangeFormationName(3, "Night Shift", mSpy);
    ExpectAppliedAsOnTheServer("team name");
    Role().ReqChangeFormation(Msg::EGear, ExtractMothedGetFormationArr(Msg::EGear), mSpy);
    ExpectAppliedAsOnTheServer("unequipping all relics");

    Role().ReqChangeEnergy(Msg::EPVE_Energy, mSpy);
    EXPECT_EQ(End(), "success");
    Role().ServerSettings()->set_attackmanual(1);
    // The upload has no reply to wait for, so one frame is run and the message is looked up among
    // those that the proxy has seen.
    Role().NotifyChangeServerSetting();
    Frame();
    EXPECT_EQ(Proxy().Seen().Last<Msg::SettingUploadR>().settingdata().attackmanual(), 1);
    EXPECT_THAT(mLog.Take(), testing::IsEmpty());
}

TEST_F(RequestTest, TheGuideAdvancesStepByStepAndItsPowerUpIsFree) {
    StartBeginner();
    EXPECT_EQ(Role().CurGuideBit(), Msg::EGuide_ChooseHero);
    Role().ReqChooseGiftLeader(1, mSpy);
    ExpectAppliedAsOnTheServer("leader");
    // The hero has the static id at the same index, 1, that the request chose. It is looked up
    // anew because the check above has replaced the record.
    const ItemPtr leader = Spare(Msg::EHero, XGameConfig::KNewbieHeroStaticIds[1]).at(0);

    EXPECT_EQ(Role().CurGuideBit(), Msg::EGuide_SetLeader);
    Role().ReqChangeFormation(Msg::EHero, ExtractMothedGetFormationArr(Msg::EHero, 4, leader->id()), mSpy);
    ExpectAppliedAsOnTheServer("team");

    EXPECT_EQ(Role().CurGuideBit(), Msg::EGuide_StartCampaign);
    Role().ReqStartBattle(XGameConfig::KFirstBattleID, 0, mSpy);
    ExpectAppliedAsOnTheServer("start");
    // A defeat is enough to move the guide on to the power-up.
    Role().ReqEndBattle(Outcome(XGameConfig::KFirstBattleID, false), mSpy);
    ExpectAppliedAsOnTheServer("defeat");

    EXPECT_EQ(Role().CurGuideBit(), Msg::EGuild_Upgrade);
    const ItemPtr food = Spare(Msg::EHero, XGameConfig::KHeroStaticID_ForLevelup).at(0);
    const int32_t gold = Role().GetItemNum(Msg::EGold);
    Role().ReqUpgradeItem(leader, {food->id()}, {}, mSpy);
    ExpectAppliedAsOnTheServer("power-up");
    EXPECT_EQ(Role().GetItemNum(Msg::EGold), gold);
    EXPECT_EQ(Role().CurGuideBit(), Msg::EGuide_None);
    // Four steps were completed, namely leader, team, first battle and power-up, and each was
    // reported once, in spite of the logins in between.
    EXPECT_EQ(Proxy().Seen().All<Msg::NotifyGuideBitChangeR>().size(), 4u);
}

TEST_F(RequestTest, ABattleKeepsItsSupporterUntilItsEndHasBeenTold) {
    StartVeteran();
    Role().ReqSupporterList();
    UntilIdle();
    // Copied because the supporter is needed until the end of the test, after the role's own entry
    // may have been replaced.
    const BriefInfoPtr supporter = CopyOf(Role().mSupporterList->briefinfos().at(0));
    // As a battle that was quit leaves it.
    EXPECT_EQ(Role().GetBattleInfo()->heroItems.size(), 5u);

    Role().ReqStartBattle(KNextMainStage, supporter->id(), mSpy, supporter);
    ExpectAppliedAsOnTheServer("start");
    const auto squad = Role().GetBattleInfo();
    // The supporter is the sixth and last hero and still there after the login inside the check
    // above. It is left out of teamCardNums, which stays at 5.
    ASSERT_EQ(squad->heroItems.size(), 6u);
    EXPECT_EQ(squad->teamCardNums, 5);
    EXPECT_EQ(squad->allyAtk, squad->heroItems.back()->mAttack);
    // Each relic counts once for each of the five heroes.
    int32_t relicHp = 0;
    for (const auto& relic : Role().GetSlotStats(Msg::EGear, squad->formation->gear_ids())) relicHp += relic->mHp;
    EXPECT_GT(relicHp, 0);
    // The displayed sum already holds the relics once, so four more times make five. With heroes
    // worth 900 and relics worth 100 it shows 1000, and the squad has 1000 + 4 * 100 = 1400.
    EXPECT_EQ(squad->teamDef, GetElementDamagePwrHp().mHp + 4 * relicHp);

    // The flag is set inside the reply, the one moment when the end has been accepted, the
    // supporter is still known and the result is not yet stored. It starts as false, so a reply
    // that never comes fails the test too.
    bool sawSupporterAndNoResult = false;
    Role().ReqEndBattle(Outcome(KNextMainStage, true),
                        [&] { sawSupporterAndNoResult = Role().mLastSupportBrief && !Role().mEndBattleA; });
    UntilIdle();
    EXPECT_TRUE(sawSupporterAndNoResult);
    EXPECT_FALSE(Role().mLastSupportBrief);
    EXPECT_EQ(Role().GetBattleStar(KNextMainStage), Role().mEndBattleA->starnums());
    EXPECT_EQ(Role().GetNextLevelInfo(1).mBattleId, KNextMainStage + 1);
    int64_t seenStamp = 0;
    // The stamp remembers what this reader has seen. The first call finds the change and moves the
    // stamp on, so the second finds nothing new.
    EXPECT_TRUE(Role().TakeChange(NotificationMsg::EndBattle, seenStamp));
    EXPECT_FALSE(Role().TakeChange(NotificationMsg::EndBattle, seenStamp));

    Role().NotifyThankSupporterN(supporter->id());
    EXPECT_EQ(DifferencesAfterRelogin(), "");
    EXPECT_EQ(Proxy().Seen().Last<Msg::ThankSupporterN>().supporterid(), supporter->id());
}

TEST_F(RequestTest, ARefusalShowsItsTextAndChangesNothing) {
    StartVeteran();
    const Msg::RoleInfo before = *Role().RoleInfo();
    AnswerWith<Msg::AddCardPackSizeA>("err: -3 errStr: 'NO_SUCH_KEY'");
    Role().ReqAddCardPackSize(mSpy);
    EXPECT_EQ(End(), "refused");
    // A key that is not in the string table is shown as it stands, while LEVEL_UP below appears as
    // its text.
    EXPECT_TRUE(Sees("NO_SUCH_KEY"));

    // The refused answer carries gold all the same. Applying it before looking at err would change
    // the record and fail the last comparison.
    AnswerWith<Msg::OpenChestA>("err: -3 err_str: 'LEVEL_UP' id: 101 items { type: EGold nums: 5 }");
    Role().ReqOpenChest(101, mSpy);
    EXPECT_EQ(End(), "refused");
    EXPECT_TRUE(Sees("Rank up!"));

    Role().ReqAdminAddGems(Support::Make<Msg::AdminAddGemsR>("destPlayerID: 1 gem: 5"), mSpy);
    EXPECT_EQ(End(), "refused");
    // One team with a single slot is not a valid set of teams, so the client turns it down itself
    // and the reply hears that nothing was sent.
    Role().ReqChangeFormation(Msg::EHero, {{1}}, mSpy);
    EXPECT_EQ(End(), "not sent");
    EXPECT_TRUE(Messages::Equals(before, *Role().RoleInfo()));
}

TEST_F(RequestTest, TheBoughtCountsStartAfreshWithTheNextDayAtTheNextStoreVisit) {
    StartVeteran();
    const auto buyThenSleep = [this] {
        Role().ReqRefreshEventShop(2, mSpy);
        Role().ReqBuyEventGood(206, 1, mSpy);
        EXPECT_EQ(End(), "success, success");
        EXPECT_EQ(Role().GetGoodBuyNums(206), 1);
        // Moves five seconds past the end of the shop's day: with an end at 1000 and a present
        // time of 400 it skips 605 seconds.
        SkipTime(std::chrono::seconds(Role().GetShopEndTime(2) - Role().CurServerTime() + 5));
    };
    buyThenSleep();
    EXPECT_EQ(DifferencesAfterRelogin(), "");
    EXPECT_EQ(Role().GetGoodBuyNums(206), 0);

    // The first round renews the count through a login. This one stays logged in, so the visit to
    // the store has to do it.
    buyThenSleep();
    Role().ReqRefreshEventShop(2, mSpy);
    EXPECT_EQ(End(), "success");
    EXPECT_EQ(Role().GetGoodBuyNums(206), 0);
    EXPECT_GT(Role().GetShopEndTime(2), Role().CurServerTime());
}

TEST_F(RequestTest, AnswersThatLackPartsOrNameUnknownRowsAreAppliedAsFarAsTheyGo) {
    StartVeteran();
    const Msg::Energy stamina = *Role().GetEnergy(Msg::EPVE_Energy);
    // The answer gives the new gem total but no stamina, so the old stamina must stay as it was
    // instead of being emptied.
    AnswerWith<Msg::BuyPveEnergyA>("gem: 7");
    Role().ReqBuyPveEnergy(1, mSpy);
    EXPECT_EQ(End(), "success");
    EXPECT_TRUE(Messages::Equals(stamina, *Role().GetEnergy(Msg::EPVE_Energy)));

    AnswerWith<Msg::OpenChestA>("id: 777 items { type: EGem nums: 5 }");
    Role().ReqOpenChest(101, mSpy);
    EXPECT_EQ(End(), "success");
    // The purchase set the total to 7 and the chest added 5, although the answer names a chest
    // other than the one asked for.
    EXPECT_EQ(Role().GetItemNum(Msg::EGem), 12);

    const ItemPtr hero = Role().GetItemsByItemType(Msg::EHero).front();
    AnswerWith<Msg::BuyEventGoodA>(
        fmt::format("awardItems {{ awardType: EHero awardId: {} awardNum: 1 }}", hero->id()));
    Role().ReqBuyEventGood(801, 1, mSpy);
    EXPECT_EQ(End(), "success");
    // The award names a hero that is already held. A hero is a single card, so its count must not
    // rise to 2.
    EXPECT_EQ(hero->nums(), 1);

    AnswerWith<Msg::RefreshEventShopA>("refreshedFlag: 1");
    Role().ReqRefreshEventShop(8, mSpy);
    EXPECT_EQ(End(), "success");
    EXPECT_EQ(Role().GetGoodBuyNums(801), 0);
}

TEST_F(RequestTest, TheSchedulesPushesReachTheRecord) {
    StartVeteran();
    Watch({NotificationMsg::BattleActivity, NotificationMsg::EventChestChangeNotify});
    const ActivityPtr vault = Role().CampaignActiveData(5);
    // The push changes the held activity in place, so the earlier status is only available from a
    // copy.
    const Msg::BattleActivity before = *vault;
    SkipTime(std::chrono::seconds(vault->nexttime() - Role().CurServerTime() + 5));
    UntilIdle();
    EXPECT_NE(vault->status(), before.status());
    EXPECT_THAT(TakePosts(), testing::Contains(NotificationMsg::BattleActivity));

    SkipTime(std::chrono::seconds(Role().GetActiveEventChestList().at(0)->endtime() - Role().CurServerTime() + 5));
    UntilIdle();
    EXPECT_THAT(TakePosts(), testing::Contains(NotificationMsg::EventChestChangeNotify));
    // The shops have been restocked meanwhile, which no push tells.
    Role().ReqRefreshEventShop(8);
    EXPECT_EQ(DifferencesAfterRelogin(), "");

    Push<Msg::BattleActivity>("Campaign_id: 66");
    EXPECT_FALSE(Role().CampaignActiveData(66));
    // Both entries name group 8. The second updates the first, so the tier reads 2.
    Push<Msg::EventChestChangeNotify>("items { groupId: 8 } items { groupId: 8 tier: 2 }");
    EXPECT_EQ(Role().GetChestItem(8)->tier(), 2);
    EXPECT_EQ(TakePosts().size(), 1u + 3u);
}

// Many of these requests are refused, which must leave both sides alike too.
class RandomPlayTest : public RequestTest {
protected:
    // Takes a random element by the remainder, so the range must not be empty; the callers that
    // pass item lists check this first. It returns a copy, which lets it be used on temporaries.
    template <class Range>
    auto Pick(const Range& range) {
        return range[mRandom() % std::size(range)];
    }

    ItemPtr AnyItem(Msg::TItemType type) {
        const ItemList items = Role().GetItemsByItemType(type);
        // With nothing of this type owned it still gives a row, so that a request can be made from
        // it and put to the server.
        return items.empty() ? Role().GetItemAnyway(type, 1) : Pick(items);
    }

    void Awaken() {
        const ItemPtr hero = AnyItem(Msg::EHero);
        const ItemList twins = Spare(Msg::EHero, hero->static_id());
        Role().ReqAwakenHero(hero->id(), twins.empty() ? 0 : Pick(twins)->id(), mSpy);
    }

    void Fight() {
        const int32_t battleId = Pick(CfgMgr::Tables().Rows<Config::battle>())->id();
        const bool isWon = mRandom() % 4 != 0;
        // The end of the battle is requested from the reply to a successful start. If the start
        // fails, mSpy hears nothing and End returns an empty string. The values are captured by
        // copy because the reply runs after this method has returned.
        Role().ReqStartBattle(battleId, 0,
                              [this, battleId, isWon] { Role().ReqEndBattle(Outcome(battleId, isWon), mSpy); });
    }

    void BuyGood() {
        const EventGoodRow good = Pick(CfgMgr::Tables().Rows<Config::event_goods>());
        Role().ReqRefreshEventShop(good->shop_id(), [this, good] { Role().ReqBuyEventGood(good->id(), 1, mSpy); });
    }

    void MakeRandomRequest() {
        const Msg::TItemType type = mRandom() % 3 == 0 ? Msg::EGear : Msg::EHero;
        const ItemPtr card = AnyItem(type);
        const int32_t expCard = type == Msg::EGear ? KRelicExpCard : KRedExpCard;
        // The entries refer to the locals of this method, which works because the chosen one is
        // called before it returns. Replies that come later capture what they need themselves.
        // Fight stands twice, which gives it two chances in 13.
        const std::function<void()> requests[] = {
            [&] { Role().ReqUpgradeItem(card, {AnyItem(type)->id()}, {}, mSpy); },
            [&] { Role().ReqUpgradeItem(card, {}, {expCard}, mSpy); },
            [&] { Role().ReqEvolveItem(card->id(), type, mSpy); },
            [&] { Role().ReqEvolveItem(AnyItem(Msg::ECatalyst)->id(), Msg::ECatalyst, mSpy); },
            [&] { Role().ReqSellItems(type, {card->id()}, mSpy); },
            [&] {
                Role().ReqChangeFormation(type, ExtractMothedGetFormationArr(type, mRandom() % 3, card->id()), mSpy);
            },
            [&] {
                Role().ReqOpenChest(Pick(std::array{101, 201, 301, 401, 402, 403}), mSpy);
            },
            [&] { Role().ReqBuyPveEnergy(1, mSpy); },
            [&] { Role().ReqMailList([this] { Role().ReqRecvALLMail(mSpy); }); },
            [&] { Awaken(); },
            [&] { Fight(); },
            [&] { Fight(); },
            [&] { BuyGood(); },
        };
        Pick(requests)();
    }

    // The standard fixes the number sequence of this generator for a given seed, and taking
    // remainders avoids the library's distributions, which may differ between platforms. A failing
    // series can thus be repeated.
    std::mt19937 mRandom{2};
};

TEST_F(RandomPlayTest, ALongSeriesEndsWithTheRecordThatTheServerHas) {
    constexpr int KRequests = 600;
    StartVeteran();
    int successes = 0;
    for (int i = 0; i < KRequests; ++i) {
        MakeRandomRequest();
        // Anything else, such as a refusal or the empty string of a battle that did not start,
        // counts as no success. More than 300 of the 600 must succeed, or the comparison would say
        // little.
        successes += End() == "success";
    }
    EXPECT_GT(successes, KRequests / 2);
    // Compared once, after the whole series, so that a small deviation in any request is carried
    // along to the end and shows up here.
    EXPECT_EQ(DifferencesAfterRelogin(), "");
}

}  // namespace

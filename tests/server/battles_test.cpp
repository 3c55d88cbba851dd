/*
 * Plays battles against the fixture's server and checks who may start one, what ending it pays,
 * and how energy and activities follow the clock. A test obtains a player, sends requests through
 * Do, Win or Refused, and then compares the answer, the player's record or the pushed messages.
 * Start must come before an end, because an end without an open battle is refused. Time moves only
 * where a test changes mNow, so refills and activity changes can be hit to the second. The drop
 * test goes without a player and draws rewards straight from the built-in tables.
 */
#include <set>

#include "data/rules/drops.h"
#include "data/rules/game_rules.h"
#include "server/server_fixture.h"
#include "server/world/loot.h"

namespace Server {
namespace {

using ServerBattles = ServerTest;
using testing::ElementsAre;
using testing::Property;

// A supporter id of 0, the default, means that nobody helps; another unknown id such as -4 is
// refused instead.
Msg::StartBattleR Start(int32_t battleId, int64_t supporterId = 0) {
    return Text<Msg::StartBattleR>("battleId: {} supportRoleId: {}", battleId, supporterId);
}

TEST_F(ServerBattles, TheNewbieBattleIsPassedByAnyEndAndPaysOnce) {
    Player& loser = Connect("loser");
    // The end request below leaves out the win field, so the battle counts as lost: no stars, yet
    // the newbie battle is still marked as passed.
    loser.Do<Msg::StartBattleA>(Start(7901001));
    EXPECT_EQ(loser.Do<Msg::EndBattleA>(Text<Msg::EndBattleR>("battleId: 7901001")).starnums(), 0);
    EXPECT_EQ(loser.Record().passedfirstbattle(), 1);

    Player& winner = Connect("winner");
    EXPECT_GT(winner.Win(7901001).awarditems_size(), 0);
    // The same battle can be won again, but its items are paid for the first win only.
    EXPECT_EQ(winner.Win(7901001).awarditems_size(), 0);
    EXPECT_LT(winner.Record().level(), 3);
    EXPECT_EQ(winner.Record().guidebits(), 0);
}

TEST_F(ServerBattles, OnlyOpenStagesStartAndOnlyStartedOnesPay) {
    Player& player = Connect("phone");
    // 101002 is locked only because 101001 has not been won yet; the last line of this test starts
    // it. Negative and zero ids get the same refusal as other stages that are not open.
    for (const int32_t locked : {101002, 102001, 101999, -101001, 0}) {
        player.Refused<Msg::StartBattleA>(TRefusal::EStageLocked, Start(locked));
    }
    player.Refused<Msg::StartBattleA>(TRefusal::ERankTooLow, Start(201001));
    // Stage 101001 is open, so this refusal comes from the supporter alone. It must also leave no
    // battle behind, or the end request below would find one to close.
    player.Refused<Msg::StartBattleA>(TRefusal::ENoSuchPlayer, Start(101001, -4));
    const auto end = Text<Msg::EndBattleR>("battleId: 101001 win: 1");
    player.Refused<Msg::EndBattleA>(TRefusal::ENoOpenBattle, end);
    player.Refused<Msg::EndBattleA>(TRefusal::ENoOpenBattle, Msg::EndBattleR());

    player.Do<Msg::StartBattleA>(Start(101001));
    // A loss closes the battle and sets the campaign guide bit, but it does not unlock 101002.
    player.Do<Msg::EndBattleA>(Text<Msg::EndBattleR>("battleId: 101001"));
    EXPECT_EQ(player.Record().guidebits(), Msg::EGuide_StartCampaign);
    player.Refused<Msg::StartBattleA>(TRefusal::EStageLocked, Start(101002));

    // Starting twice without an end is accepted, yet both starts together allow a single payment.
    // The open battle belongs to the player and not to the connection: after reconnecting under
    // the same name the first end succeeds and the second is refused.
    player.Do<Msg::StartBattleA>(Start(101001));
    player.Do<Msg::StartBattleA>(Start(101001));
    Player& reconnected = Connect("phone");
    EXPECT_EQ(reconnected.Do<Msg::EndBattleA>(end).battleid(), 101001);
    reconnected.Refused<Msg::EndBattleA>(TRefusal::ENoOpenBattle, end);
    reconnected.Do<Msg::StartBattleA>(Start(101002));
}

TEST_F(ServerBattles, StarsFollowTheTurnsAndTheBestAreKept) {
    Player& player = Connect("phone");
    const BattleRow battle = BuiltInTables().Find<Config::battle>(101001);
    // The limits are inclusive turn counts. Exactly cond_star2 turns still earn two stars and one
    // turn more earns one, while cond_star3 turns earn three.
    EXPECT_EQ(player.Win(101001, battle->cond_star2() + 1).starnums(), 1);
    player.Win(101002, 99);
    EXPECT_EQ(player.Win(101001, battle->cond_star3()).starnums(), 3);
    EXPECT_EQ(player.Win(101001, battle->cond_star2()).starnums(), 2);
    // The last win of 101001 earned two stars, but the earlier three remain. Replays update the
    // existing entry, so 101001 stays single and ahead of 101002.
    EXPECT_THAT(player.Record().campaign_info().campaigndatas(1).leveldatas(),
                ElementsAre(IsMessage(Text<Msg::LevelData>("battleID: 101001 star: 3")),
                            IsMessage(Text<Msg::LevelData>("battleID: 101002 star: 1"))));
}

TEST_F(ServerBattles, PlayingInOrderRaisesTheRankAndMailsEachPrizeOnce) {
    Player& player = Connect("phone");
    // The newbie battle can raise the rank too, so its gain has to be part of the sum.
    int32_t ranksGained = player.Win(7901001).levelup();
    // The round with 99 turns passes all nine stages without perfecting them, the next one
    // perfects them, and the third repeats perfect wins to show that neither dungeon mail is sent
    // again.
    for (const int32_t turns : {99, 1, 1}) {
        for (int32_t id = 101001; id <= 101009; ++id) {
            // Gives spent energy time to come back, as 27 battles are started in a row.
            mNow += 600;
            const Msg::EndBattleA answer = player.Win(id, turns);
            ranksGained += answer.levelup();
            EXPECT_THAT(answer.awarditems(), testing::Contains(Property(&Msg::Item::type, Msg::EExp)).Times(1));
            EXPECT_THAT(answer.awarditems(), testing::Each(Property(&Msg::Item::type, testing::Ne(Msg::ELevel))));
        }
    }
    // A new player starts at rank 1, so the final level is one more than all reported gains.
    EXPECT_EQ(player.Record().level(), 1 + ranksGained);
    const std::vector<Msg::MailItem> mail = player.Mail();
    const auto count = [&](Msg::TMailType type) { return std::ranges::count(mail, type, &Msg::MailItem::type); };
    EXPECT_EQ(count(Msg::ERoleLevelUp), ranksGained);
    EXPECT_EQ(count(Msg::EDungeonPassed), 1);
    EXPECT_EQ(count(Msg::EDungeonPerfectPassed), 1);
    EXPECT_EQ(count(Msg::EInviteJoinClan), 1);
    // Exactly one mail in the box arrived without a notification.
    EXPECT_EQ(player.TakePushes().All<Msg::NewMailNotify>().size(), mail.size() - 1);
}

TEST_F(ServerBattles, EnergyIsTakenAtTheStartAndComesBackWithTime) {
    // With a single point of energy, one start is enough to empty the stock.
    Player& player = Install(Support::Make<Msg::RoleInfo>("extend_info { energies { type: EPVE_Energy cur: 1 } }"));
    const Msg::Energy empty = player.Do<Msg::StartBattleA>(Start(101001)).energy();
    EXPECT_EQ(empty.cur(), 0);
    mNow = empty.nextfilltime() - 1;
    player.Refused<Msg::StartBattleA>(TRefusal::ENotEnoughStamina, Start(101001));

    const auto ask = [&] {
        return player.Do<Msg::ChangeEnergyA>(Text<Msg::ChangeEnergyR>("type: EPVE_Energy")).data();
    };
    // The clock stood one second before the first refill, so it now stands 9 seconds past that
    // refill plus two intervals. Three refills have happened, and the next is due three intervals
    // after the first.
    mNow += 2 * empty.fillinterval() + 10;
    EXPECT_EQ(ask().cur(), 3);
    EXPECT_EQ(ask().nextfilltime(), empty.nextfilltime() + 3 * empty.fillinterval());
    // Ten days would bring more than the stock holds, so it stops at 31. Starting from a full
    // stock begins a new countdown at the present moment instead of continuing the old schedule.
    mNow += 10 * KDay;
    EXPECT_EQ(ask().cur(), 31);
    EXPECT_EQ(player.Do<Msg::StartBattleA>(Start(101001)).energy().nextfilltime(), mNow + empty.fillinterval());
}

// An activity costs its own key, and running out of one is told apart from running out of stamina.
TEST_F(ServerBattles, AnActivityWithoutKeysIsRefusedForTheKey) {
    Player& player = Veteran();
    // The answer states the keys left after this start, so the loop below uses up exactly the
    // rest.
    const int32_t keys = player.Do<Msg::StartBattleA>(Start(301001)).energy().cur();
    for (int32_t left = keys; left > 0; --left) player.Do<Msg::StartBattleA>(Start(301001));
    player.Refused<Msg::StartBattleA>(TRefusal::ENotEnoughKeys, Start(301001));
    player.Do<Msg::StartBattleA>(Start(101001));
}

TEST_F(ServerBattles, AnActivityOpensAndClosesWithAPushWhileAnotherStaysOpen) {
    Player& player = Veteran();
    Msg::BattleActivity vault = player.Record().battle_activities().datas(2);
    // Four changes cover two openings and two closings, whichever state the activity begins in.
    for (int change = 0; change < 4; ++change) {
        const bool wasOpen = vault.status() == Msg::EAS_Opening;
        if (wasOpen) {
            EXPECT_EQ(player.Do<Msg::StartBattleA>(Start(501001)).energy().type(), Msg::EDailyEnergy1);
        } else {
            player.Refused<Msg::StartBattleA>(TRefusal::EActivityClosed, Start(501001));
        }
        player.Do<Msg::StartBattleA>(Start(301001));
        // Nothing may be pushed one second early; the change is due exactly at nexttime. Each push
        // then supplies the time for the following round.
        mNow = vault.nexttime() - 1;
        EXPECT_THAT(player.TakePushes().Types(), ElementsAre());
        ++mNow;
        vault = player.TakePushes().Last<Msg::BattleActivity>();
        EXPECT_EQ(vault.campaign_id(), 5);
        EXPECT_EQ(vault.status(), wasOpen ? Msg::EAS_Waiting : Msg::EAS_Opening);
    }
}

TEST_F(ServerBattles, DropsAreExactlyThoseOfTheWhereToGetLines) {
    // The fixed seed makes the draws repeatable. Without it, a rare catalyst missing from 300 wins
    // could fail the test at random.
    std::mt19937 random(3);
    for (const BattleRow& battle : BuiltInTables().Rows<Config::battle>()) {
        std::set<int32_t> dropped;
        for (int win = 0; win < 300; ++win) {
            for (const Msg::AwardItem& reward : DrawBattleRewards(BuiltInTables(), *battle, random)) {
                EXPECT_NE(reward.awardtype(), Msg::EScrolls);
                // Only item kinds are collected, because the set is compared with a list of item
                // ids.
                if (GameRules::IsItemKind(reward.awardtype())) dropped.insert(reward.awardid());
            }
        }
        const std::vector<int32_t> listed = Drops::ItemsOfBattle(BuiltInTables(), *battle);
        EXPECT_THAT(dropped, testing::IsSubsetOf(listed)) << battle->id();
        // The lines are shown for catalysts only; a hero that drops by itself does so at its own star.
        for (const int32_t id : listed) {
            const bool isCatalyst = BuiltInTables().Find<Config::item>(id)->item_type() == Msg::ECatalyst;
            EXPECT_TRUE(!isCatalyst || dropped.contains(id)) << id << " in " << battle->id();
        }
    }
}

TEST_F(ServerBattles, SomeSupporterIsAlwaysReady) {
    Player& player = Veteran();
    // Returns the first offered supporter who is not resting. The failure is recorded without
    // ending the test, since a lambda that returns a value cannot use a fatal assertion, so 0 is
    // returned to let the loop go on.
    const auto pickReady = [&] {
        const auto offer = player.Do<Msg::SupporterListA>(Msg::SupporterListR());
        std::set<int64_t> resting;
        for (const Msg::SupportedItem& rest : offer.supportedlist().supporters()) {
            EXPECT_TRUE(resting.insert(rest.roleid()).second);
            EXPECT_LT(rest.nextsupporttime(), mNow + KDay);
        }
        for (const Msg::RoleBriefInfo& card : offer.briefinfos()) {
            EXPECT_NE(BuiltInTables().TryFind<Config::item>(card.headid()), nullptr);
            if (!resting.contains(card.id())) return card.id();
        }
        ADD_FAILURE() << offer.DebugString();
        return int64_t{0};
    };
    // Each becomes a friend, until no stranger is left.
    for (int battle = 0; battle < 20; ++battle) {
        const int64_t supporter = pickReady();
        player.Win(101001, 1, supporter);
        player.Refused<Msg::StartBattleA>(TRefusal::ESupporterResting, Start(101001, supporter));
        // The supporters of battles 0 to 5 are not asked; requests begin with the seventh battle.
        if (battle > 5) player.Ask<Msg::ReqAddFriendA>(Text<Msg::ReqAddFriendR>("destId: {}", supporter));
    }
}

}  // namespace
}  // namespace Server

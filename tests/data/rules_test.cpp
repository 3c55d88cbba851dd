/*
 * Checks the arithmetic of stats, prices, experience, drops and time differences against small
 * tables written in the test itself. The fixture enters a few item rows and the level tables; a
 * test may enter another table, or replace one, before it passes the set to the functions. Cards
 * are built from text and need not exist in any table, which is how missing rows are tried. Only
 * the last test reads the tables that ship with the game.
 */
#include "data/data_fixture.h"
#include "data/rules/drops.h"
#include "data/rules/game_rules.h"
#include "data/rules/growth.h"
#include "data/rules/safe_numbers.h"
#include "engine/resources/resource_files.h"

namespace {

using Growth::CardLevel;
using Growth::FeedExp;
using Growth::PlayerLevel;
using testing::ElementsAre;

class Rules : public testing::Test {
protected:
    // Rows 1 and 3 share element 0 and row 2 has another, which the feeding bonus needs. Row 4 has
    // nine stars, for which there is neither a level cap nor an evolution price. Row 501 stands
    // for a family that grows from one star to three.
    Rules() {
        Enter<Config::item>(R"(
            records {id: 1 cur_star: 2 element_type: 0 exp_provide: 10}
            records {id: 2 cur_star: 3 element_type: 2 awaken_base: 100}
            records {id: 3 cur_star: 1 element_type: 0 exp_provide: 25}
            records {id: 4 cur_star: 9 sell_type: 10}
            records {id: 501 cur_star: 1 max_star: 3})");
        auto levels = std::make_shared<Config::hero_exp>();
        for (int32_t level = 1; level <= GameRules::KMaxHeroLevel; ++level) {
            *levels->add_records() = FromText<Config::hero_exp::Record>(
                fmt::format("id: {} need_exp: 100 need_total_exp: {}", level, 100 * (level - 1)));
        }
        mTables.Enter(levels);
        Enter<Config::gear_exp>("records {id: 1} records {id: 2 need_exp: 7 need_total_exp: 7}");
    }

    template <class Table>
    void Enter(const std::string& text) {
        // Entering a table type a second time replaces the first table as a whole; rows are not
        // merged.
        mTables.Enter(std::make_shared<Table>(FromText<Table>(text)));
    }

    // The last argument takes further fields in text format. A card without a type is treated as a
    // hero by the level and price functions.
    static Msg::Item Card(int32_t staticId, int32_t level = 1, const std::string& more = "") {
        return FromText<Msg::Item>(fmt::format("static_id: {} powerup_level: {} {}", staticId, level, more));
    }

    // An id that none of the tables entered here contains.
    static constexpr int32_t KNoRow = 99;
    TableSet mTables;
    ErrorLog mErrors;
};

TEST_F(Rules, StatsFollowLevelAndAwakening) {
    const auto row =
        FromText<Config::item::Record>(R"(atk_base100: 1000 atk_add100: 50 rec_base100: 2000 rec_add100: 100
                                                       hp_base100: 3000 hp_add100: 200 pwr_base100: 4000 pwr_add100: 300)");
    // Values are in hundredths and the growth counts from level 1 on: 1000 + 50 gives 10 after
    // truncation, and 2000 + 100 gives 21. Five awakenings double a stat: at level 10 the attack
    // is 1500, thus 15, and then 30.
    EXPECT_EQ(GameRules::StatsOf(row, Card(1)), (CardStats{10, 21, 32, 43}));
    EXPECT_EQ(GameRules::StatsOf(row, Card(1, 10, "awaken_level: 5")), (CardStats{30, 60, 100, 140}));
    // Two awakenings multiply by 1.4. On paper 45 becomes 63, but the floating-point product falls
    // just short of it and is cut to 62. Integer arithmetic would give a different result here.
    EXPECT_EQ(GameRules::_CalBattleData(Card(1, 0, "awaken_level: 2"), 45, 0), 62);
    // Growth beyond the range of int32 stops at the largest value instead of wrapping round.
    EXPECT_EQ(GameRules::_CalBattleData(Card(1, 70, "awaken_level: 5"), INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST_F(Rules, Prices) {
    // Heroes are free until the flag is set, while gear costs 4 gold a point even without it. The
    // hero price fits a quarter on top, cut to a whole number, plus one: 99 gives 123 + 1.
    EXPECT_EQ(GameRules::ExpToMoney(100, Msg::EHero, false), 0);
    EXPECT_EQ(GameRules::ExpToMoney(99, Msg::EHero, true), 124);
    EXPECT_EQ(GameRules::ExpToMoney(100, Msg::EGear, false), 400);

    const auto proceeds = [](const std::string& row) {
        return GameRules::GetSellInfo(FromText<Config::item::Record>(row), Card(1, 3)).ShortDebugString();
    };
    EXPECT_EQ(proceeds("cur_star: 4 sell_type: 10"), "awardType: EGold awardNum: 2400");
    EXPECT_EQ(proceeds("cur_star: 4 sell_type: 3 sell_id: 8"), "awardType: ELoot awardId: 8 awardNum: 25");
    EXPECT_EQ(proceeds("cur_star: 4 sell_type: 20"), "awardType: ENoPrice");
    // Seven stars have no gold price. The amount is then zero, and the text form leaves it out.
    EXPECT_EQ(proceeds("cur_star: 7 sell_type: 10"), "awardType: EGold");

    EXPECT_EQ(Growth::GetAwakenMoney(mTables, Card(2, 1, "awaken_level: 1")), 400);
    EXPECT_EQ(Growth::GetAwakenMoney(mTables, Card(KNoRow)), 0);

    // The same row costs a different amount for each item type. Where there is no price at all,
    // the answer is KUnreachable and not 0, because 0 would read as free.
    const std::pair<Msg::Item, int32_t> evolutions[] = {
        {Card(2), 30000},
        {Card(2, 1, "type: ECatalyst"), 2500},
        {Card(2, 1, "type: EGear"), 0},
        {Card(2, 1, "type: EScrolls"), GameRules::KUnreachable},
        {Card(4), GameRules::KUnreachable},
        {Card(KNoRow), GameRules::KUnreachable},
    };
    for (const auto& [item, price] : evolutions) {
        EXPECT_EQ(Growth::GetEvolveMoney(mTables, item), price) << item.ShortDebugString();
    }
}

TEST_F(Rules, APlayersLevelFollowsTheTotal) {
    Enter<Config::exp>("records {id: 1 need_exp: 10} records {id: 2 need_exp: 20} records {id: 3 need_exp: 30}");
    // Each need counts from the level before: 10 ends level 1 and 20 more end level 2, so 29 is
    // level 2 with 19 of 20. Past the last row the level stays at 4, the need stays at 30 and the
    // rest piles up: 500 - 60 = 440.
    const std::pair<int32_t, PlayerLevel> cases[] = {
        {0, {1, 0, 10}}, {29, {2, 19, 20}}, {30, {3, 0, 30}}, {60, {4, 0, 30}}, {500, {4, 440, 30}}};
    for (const auto& [exp, level] : cases) EXPECT_EQ(Growth::CalLevelAndExp(mTables, exp), level) << exp;
    EXPECT_THAT(mErrors.Take(), testing::IsEmpty());

    Enter<Config::exp>("");
    // An empty table still gives level 1 and a need of 1, so a progress ratio has no zero below
    // it.
    EXPECT_EQ(Growth::CalLevelAndExp(mTables, 5), (PlayerLevel{1, 5, 1}));
}

TEST_F(Rules, FeedingRewardsAHerosOwnElement) {
    const auto fed = [&](const Msg::Item& eater, const std::vector<Msg::Item>& cards, std::vector<int32_t> loots = {}) {
        return Growth::GetHeroOrGearExpProvided(mTables, eater, cards, loots);
    };
    // The three numbers are the total, the plain experience and the bonus. Each card gives 60, and
    // half as much again when it shares the eater's element.
    EXPECT_EQ(fed(Card(1), {Card(1, 3), Card(1, 3)}), (FeedExp{180, 120, 60}));
    EXPECT_EQ(fed(Card(2), {Card(1, 3), Card(1, 3)}), (FeedExp{120, 120, 0}));
    // The bonus is halved card by card: 25 gives 12, and two cards give 24, where halving the sum
    // would give 25.
    EXPECT_EQ(fed(Card(1), {Card(3), Card(3)}), (FeedExp{74, 50, 24}));
    EXPECT_EQ(fed(Card(1, 1, "type: EGear"), {Card(3)}), (FeedExp{25, 25, 0}));
    // Loot ids may repeat, and each one counts. They earn no bonus even though row 3 has the
    // eater's element, and ids without a row add nothing.
    EXPECT_EQ(fed(Card(1), {Card(KNoRow)}, {3, 3, KNoRow, 3}), (FeedExp{75, 75, 0}));
}

TEST_F(Rules, ACardsLevelStopsAtItsStarsCap) {
    // The card already holds 50 of the 100 it needs. 49 more leave it one short, and 50 raise it
    // with nothing left over.
    EXPECT_EQ(Growth::GetUpToLevel(mTables, Card(3, 2, "remainExp: 50"), 49), (CardLevel{2, 99}));
    EXPECT_EQ(Growth::GetUpToLevel(mTables, Card(3, 2, "remainExp: 50"), 50), (CardLevel{3, 0}));
    // One star caps the level at 10. Nine steps use 900 of the 5000, and the remaining 4100 are
    // kept on the card.
    EXPECT_EQ(Growth::GetUpToLevel(mTables, Card(3), 5000), (CardLevel{10, 4100}));
    EXPECT_EQ(Growth::GetUpToLevel(mTables, Card(3, 1, "type: EGear"), 8), (CardLevel{2, 1}));

    // No item row, no cap and no level row.
    for (const Msg::Item& card : {Card(KNoRow, 2), Card(4, 2), Card(3, 500)}) {
        // The level stays as it was, and the fed experience is reported as 0 instead of being
        // kept.
        EXPECT_EQ(Growth::GetUpToLevel(mTables, card, 5000), (CardLevel{card.powerup_level(), 0}));
    }

    // This lookup does not consider the star cap: row 3 stops at level 10, yet level 69 still
    // answers 100. Only the end of the levels, or a type that has none, gives KUnreachable.
    EXPECT_EQ(Growth::GetHeroOrGearNextExp(mTables, Card(3, 69)), 100);
    EXPECT_EQ(Growth::GetHeroOrGearNextExp(mTables, Card(3, 1, "type: EGear")), 7);
    EXPECT_EQ(Growth::GetHeroOrGearNextExp(mTables, Card(3, 70)), GameRules::KUnreachable);
    EXPECT_EQ(Growth::GetHeroOrGearNextExp(mTables, Card(3, 1, "type: ECatalyst")), GameRules::KUnreachable);
}

TEST_F(Rules, AStageDropsEveryStarWhoseWeightIsNotZero) {
    // The position of a weight is the star it stands for, counted from the item's first star.
    // Weights 5, 0 and 2 on 501 therefore drop 501 and 503. Ids 0 and 99 have no row and are
    // passed over.
    Enter<Config::loots>(R"(records {id: 1 loot_ids: [501, 0, 99] star_weights: [5, 0, 2]}
                            records {id: 2 loot_ids: 501 star_weights: 0})");
    const auto drops = [&](const std::string& battle) {
        return Drops::ItemsOfBattle(mTables, FromText<Config::battle::Record>(battle));
    };
    EXPECT_THAT(drops("loots_id: 1"), ElementsAre(501, 503));
    // Only the first star has a weight here, and it is 0. Stars without a weight of their own
    // still drop.
    EXPECT_THAT(drops("loots_id: 2"), ElementsAre(502, 503));
    // The special loot adds just 502 at the end, as 501 and 503 are already in the list.
    EXPECT_THAT(drops("loots_id: 1 speloot_type: 2 speloot_id: 501"), ElementsAre(501, 503, 502));
    // Types and ids pair up by position. The id belongs to type 10, which yields no item, and type
    // 2 is left without one; loot group 3 does not exist.
    EXPECT_THAT(drops("loots_id: 3 speloot_type: [10, 2] speloot_id: 501"), ElementsAre());
}

// A pack's odds are told from these weights, and the server draws by them.
TEST_F(Rules, AStarWeighsNothingWhereTheGroupHoldsNoItem) {
    Enter<Config::item>(R"(records {id: 501 cur_star: 1 max_star: 3} records {id: 502 cur_star: 2 max_star: 3}
                           records {id: 503 cur_star: 3 max_star: 3} records {id: 601 cur_star: 4 max_star: 4}
                           records {id: 701 cur_star: 1 max_star: 2})");
    const auto weights = [&](const std::string& group) {
        return Drops::StarWeights(mTables, FromText<Config::loots::Record>(group));
    };
    // The result has six places, one for each star. The family of 501 ends at three stars, so the
    // rest weigh 0.
    EXPECT_THAT(weights("loot_ids: 501 star_weights: [5, 0, 2]"), ElementsAre(5, 0, 2, 0, 0, 0));
    // A star that the group holds but gives no weight counts as 1.
    EXPECT_THAT(weights("loot_ids: 501 star_weights: 5"), ElementsAre(5, 1, 1, 0, 0, 0));
    // A negative weight becomes 0. The fourth weight counts only because 601 brings a four-star
    // item into the group.
    EXPECT_THAT(weights("loot_ids: [501, 601] star_weights: [5, 3, -2, 4]"), ElementsAre(5, 3, 0, 4, 0, 0));
    EXPECT_THAT(weights("loot_ids: [601, 99, 0]"), ElementsAre(0, 0, 0, 1, 0, 0));
    // Row 701 allows two stars, but there is no row 702, so the weight of 9 is dropped.
    EXPECT_THAT(weights("loot_ids: 701 star_weights: [1, 9]"), ElementsAre(1, 0, 0, 0, 0, 0));
}

// A lying server may send any time at all, and a countdown subtracts the clock from it.
TEST(SafeNumbers, ATimeDifferenceStopsAtTheEndsOfItsRange) {
    constexpr int64_t KLeast = std::numeric_limits<int64_t>::min();
    constexpr int64_t KMost = std::numeric_limits<int64_t>::max();
    constexpr int64_t KNow = 1'736'996'216;
    // A plain subtraction would overflow in several of these cases. The closest pair is at the
    // end: -1 - KMost is exactly KLeast and still fits, while 0 - KLeast is one more than KMost
    // and has to stop there.
    const std::tuple<int64_t, int64_t, int64_t> cases[] = {
        {KNow + 90, KNow, 90},   {KNow, KNow + 90, -90}, {KLeast, KNow, KLeast},
        {KMost, -KNow, KMost},   {KLeast, KLeast, 0},    {KMost, KLeast, KMost},
        {KLeast, KMost, KLeast}, {-1, KMost, KLeast},    {0, KLeast, KMost},
    };
    for (const auto& [later, earlier, difference] : cases) {
        EXPECT_EQ(Difference(later, earlier), difference) << later << " - " << earlier;
    }
}

TEST(ShippedRows, BringRankTenWithinTheSecondSection) {
    const TableSet tables = TableSet::LoadFolder(Engine::ResourceFiles::Root() / "tables/Config");
    int32_t exp = 0;
    // Adds the battle's experience to a running total, so every call counts and the order of the
    // calls is the order of play.
    const auto rankAfter = [&](int32_t battleId) {
        exp += tables.Find<Config::battle>(battleId)->role_exp();
        return Growth::CalLevelAndExp(tables, exp).mLevel;
    };
    EXPECT_LT(rankAfter(GameRules::KNewbieBattleID), 3);
    for (const int32_t section : {1, 2}) {
        int32_t rank = 0;
        for (int32_t level = 1; level <= 9; ++level) rank = rankAfter(GameRules::BattleId(1, section, level));
        // One comparison checks both sides: after the first section the rank must still be below
        // 10, and after the second it must have reached it.
        EXPECT_EQ(rank >= 10, section == 2) << rank;
    }
}

}  // namespace

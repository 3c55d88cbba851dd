/*
 * Checks what feeding, selling, awakening, evolving and team changes do to a player's cards, and
 * which requests are refused. A test first shapes mStart, usually with Give, and then passes it to
 * Install, after which changes go through server requests. The untouched mStart later serves as
 * the state before, so gold and card counts are compared with it. Most refusals come before the
 * successful request, which therefore also shows that the cards they named were still usable.
 */
#include "data/rules/growth.h"
#include "server/server_fixture.h"

namespace Server {
namespace {

using testing::ElementsAre;

// Holds the record that a test prepares before installing it. Cards have to be given before
// Install, because the requests name them by the ids handed out here.
class ServerCards : public ServerTest {
protected:
    // The static id names the kind of card, while the returned id names this one copy; requests
    // need the latter.
    int32_t Give(int32_t staticId, int32_t level = 1, int32_t awakenLevel = 0) {
        return Support::AddCard(mStart, staticId, level, awakenLevel).id();
    }

    // The leader stands in the last of the five slots, index 4, of the first team.
    int32_t Leader() const { return mStart.extend_info().formations(0).hero_ids(4); }

    // Builds a request that covers all six teams: the first list goes to team 0 and the other list
    // to teams 1 to 5. The type decides which slots are filled, so the other kind stays empty in
    // the request.
    static Msg::ChangeFormationR Teams(Msg::TItemType type, const std::vector<int32_t>& first,
                                       const std::vector<int32_t>& rest) {
        Msg::ChangeFormationR request;
        request.set_type(type);
        for (int team = 0; team < 6; ++team) {
            Msg::Formation& info = *request.add_infos();
            const std::vector<int32_t>& ids = team == 0 ? first : rest;
            (type == Msg::EHero ? info.mutable_hero_ids() : info.mutable_gear_ids())->Assign(ids.begin(), ids.end());
        }
        return request;
    }

    Msg::RoleInfo mStart = Support::VeteranRecord();
};

TEST_F(ServerCards, APowerUpIsFreeOnlyTheFirstTime) {
    // Clearing the guide bits makes the next power-up count as the first. The bit set by it is
    // what makes the second one cost gold.
    mStart.set_guidebits(0);
    const int32_t hero = Give(1013);
    const int32_t food = Give(1012, 3);
    Player& player = Install(mStart);

    // 40 x level 3 x 2 stars, and half as much again for the same element.
    const Growth::CardLevel reached = Growth::GetUpToLevel(BuiltInTables(), ItemOf(mStart, Msg::EHero, hero), 360);
    player.Do<Msg::UpgradeItemA>(Text<Msg::UpgradeItemR>("id: {} sacrifiedItemIds: {}", hero, food));
    Msg::RoleInfo record = player.Record();
    EXPECT_EQ(record.gold(), mStart.gold());
    EXPECT_EQ(record.guidebits(), Msg::EGuild_Upgrade);
    // A consumed card reads as zero copies.
    EXPECT_EQ(ItemOf(record, Msg::EHero, food).nums(), 0);
    EXPECT_EQ(ItemOf(record, Msg::EHero, hero).powerup_level(), reached.mLevel);
    EXPECT_EQ(ItemOf(record, Msg::EHero, hero).remainexp(), reached.mRemainExp);

    // Naming a loot id twice uses two units of it, whereas naming a card twice is refused.
    player.Do<Msg::UpgradeItemA>(Text<Msg::UpgradeItemR>("id: {} sacrifiedLootIds: [300070, 300070]", hero));
    record = player.Record();
    // The price is 126 percent of the experience provided, multiplied before the integer division.
    // If each unit gave 100, two would cost 2 * 100 * 126 / 100 = 252 gold.
    EXPECT_EQ(record.gold(), mStart.gold() - 2 * BuiltInTables().Find<Config::item>(300070)->exp_provide() * 126 / 100);
    EXPECT_EQ(ItemOf(record, Msg::ELoot, 300070).nums(), 38);
}

TEST_F(ServerCards, AFeedOrSaleThatIsWrongAnywhereChangesNothing) {
    // Ten gold is too little even for a valid feed. The other rows must therefore report their own
    // reason and not the lack of gold.
    mStart.set_gold(10);
    const int32_t hero = Give(1013);
    const int32_t food = Give(1012);
    const int32_t relic = Give(2011);
    Player& player = Install(mStart);
    // Naming the hero as its own food counts as naming a card twice. The relic exists, but not as
    // a hero, so it is no such card. The row with the leader puts a good card first to show that
    // one wrong entry refuses the whole feed.
    const std::pair<TRefusal, std::string> feeds[] = {
        {TRefusal::ENotEnoughGold, fmt::format("sacrifiedItemIds: {}", food)},
        {TRefusal::ECardNamedTwice, fmt::format("sacrifiedItemIds: [{0}, {0}]", food)},
        {TRefusal::ECardNamedTwice, fmt::format("sacrifiedItemIds: {}", hero)},
        {TRefusal::ECardInTeam, fmt::format("sacrifiedItemIds: [{}, {}]", food, Leader())},
        {TRefusal::ENoSuchCard, fmt::format("sacrifiedItemIds: {}", relic)},
        {TRefusal::ENoSuchCard, "sacrifiedItemIds: -1"},
        {TRefusal::EWrongSacrifice, "sacrifiedLootIds: 300020"},
        {TRefusal::EWrongSacrifice, "sacrifiedLootIds: 300270"},
        {TRefusal::EBadRequest, ""},
        {TRefusal::EBadRequest, "type: ELoot sacrifiedLootIds: 300070"},
    };
    // All rows run against the same player, so a refused feed that consumed its food would take
    // away a card that later requests still name.
    for (const auto& [reason, fields] : feeds) {
        player.Refused<Msg::UpgradeItemA>(reason, Text<Msg::UpgradeItemR>("id: {} {}", hero, fields));
    }
    player.Refused<Msg::SellItemsA>(TRefusal::ECardNamedTwice, Text<Msg::SellItemsR>("ids: [{0}, {0}]", food));
    player.Refused<Msg::SellItemsA>(TRefusal::ECardInTeam, Text<Msg::SellItemsR>("ids: [{}, {}]", food, Leader()));
    // The veteran record has to contain this hero, as the search result is dereferenced without a
    // check.
    const int32_t priceless = FindBy(ItemsOf(mStart, Msg::EHero), &Msg::Item::static_id, 99993)->id();
    player.Refused<Msg::SellItemsA>(TRefusal::ECardNotSellable, Text<Msg::SellItemsR>("ids: {}", priceless));
}

TEST_F(ServerCards, ASalePaysGoldAndDustOnceEach) {
    // C++ leaves the order of these three Give calls open, so the ids may be listed in any order.
    // The expected totals do not depend on it.
    const auto request = Text<Msg::SellItemsR>("ids: [{}, {}, {}]", Give(1011, 2), Give(1012, 3), Give(1013));
    Player& player = Install(mStart);
    // The yields of the three cards are summed into one gold entry and one loot entry, not listed
    // card by card.
    EXPECT_THAT(
        player.Do<Msg::SellItemsA>(request).awarditems(),
        testing::UnorderedElementsAre(IsMessage(Text<Msg::AwardItem>("awardType: EGold awardNum: 800")),
                                      IsMessage(Text<Msg::AwardItem>("awardType: ELoot awardId: 300020 awardNum: 5"))));
    EXPECT_EQ(player.Record().gold(), mStart.gold() + 800);
    EXPECT_EQ(ItemsOf(player.Record(), Msg::EHero).size(), ItemsOf(mStart, Msg::EHero).size() - 3);
}

TEST_F(ServerCards, AnAwakeningMayConsumeAHeroOfATeam) {
    // Awakening level 2 leaves room for another step, while level 5 below is the limit.
    const int32_t hero = Give(1155, 1, 2);
    const int32_t finished = Give(1155, 1, 5);
    const int32_t other = Give(1154);
    Player& player = Install(mStart);
    const auto awaken = [](int32_t id, int32_t sacrifice) {
        return Text<Msg::AwakenHeroR>("id: {} sacrifiedId: {}", id, sacrifice);
    };
    // A sacrifice of another static id is refused. For the finished hero the sacrifice is of the
    // same kind, so only its own limit can be the reason.
    player.Refused<Msg::AwakenHeroA>(TRefusal::EWrongSacrifice, awaken(hero, other));
    player.Refused<Msg::AwakenHeroA>(TRefusal::ECardNamedTwice, awaken(hero, hero));
    player.Refused<Msg::AwakenHeroA>(TRefusal::ECardAtLimit, awaken(finished, hero));

    // Unlike a feed or a sale, an awakening accepts a card that stands in a team. Its slot is then
    // set to 0, so the team does not keep the id of a card that is gone.
    player.Do<Msg::AwakenHeroA>(awaken(hero, Leader()));
    const Msg::RoleInfo record = player.Record();
    EXPECT_EQ(ItemOf(record, Msg::EHero, hero).awaken_level(), 3);
    EXPECT_EQ(record.extend_info().formations(0).hero_ids(4), 0);
    // The step from level 2 to 3 costs seven times the base out of a stock of 600. A base of 10
    // would leave 530.
    EXPECT_EQ(ItemOf(record, Msg::ELoot, 300010).nums(),
              600 - BuiltInTables().Find<Config::item>(1155)->awaken_base() * 7);
}

TEST_F(ServerCards, EvolvingAndCraftingTakeGoldAndMaterials) {
    // This small record replaces the veteran one, so that crafting and evolving together use up
    // exactly 8500 gold and all seven catalysts.
    mStart = Support::Make<Msg::RoleInfo>(R"(gold: 8500 extend_info { items_ary {} items_ary {} items_ary {
        item_ary { id: 200010 static_id: 200010 type: ECatalyst nums: 7 } } })");
    const int32_t hero = Give(1012, 9);
    const int32_t finished = Give(1015);
    Player& player = Install(mStart);
    const auto evolve = Text<Msg::EvolveItemR>("id: {}", hero);
    player.Refused<Msg::EvolveItemA>(TRefusal::ENotEnoughItems, evolve);
    player.Refused<Msg::EvolveItemA>(TRefusal::ECardAtLimit, Text<Msg::EvolveItemR>("id: {}", finished));
    player.Refused<Msg::EvolveItemA>(TRefusal::EBadRequest, Text<Msg::EvolveItemR>("type: ECatalyst id: 200010"));
    // A hero's id cannot be crafted under the catalyst type.
    player.Refused<Msg::EvolveItemA>(TRefusal::EBadRequest, Text<Msg::EvolveItemR>("type: ECatalyst id: 1011"));

    // Crafting has to come first: the same evolve request was refused above for want of items and
    // succeeds once 200020 has been made.
    player.Do<Msg::EvolveItemA>(Text<Msg::EvolveItemR>("type: ECatalyst id: 200020"));
    player.Do<Msg::EvolveItemA>(evolve);
    const Msg::RoleInfo record = player.Record();
    // Evolving changes the static id of the same card, from 1012 to 1013, and keeps both its id
    // and its level 9.
    EXPECT_EQ(ItemOf(record, Msg::EHero, hero).static_id(), 1013);
    EXPECT_EQ(ItemOf(record, Msg::EHero, hero).powerup_level(), 9);
    EXPECT_EQ(record.gold(), 0);
    EXPECT_THAT(ItemsOf(record, Msg::ECatalyst), testing::IsEmpty());
}

TEST_F(ServerCards, ATeamChangeReplacesOneKindOfSlotInAllTeams) {
    mStart.set_guidebits(0);
    const int32_t hero = Give(1011);
    Player& player = Install(mStart);
    // Five zeros are five empty slots. A list of another length, such as the single hero below, is
    // a bad request.
    const std::vector<int32_t> empty(5);
    // A hero may appear once in each team, as the accepted request below shows, but not twice
    // within one.
    player.Refused<Msg::ChangeFormationA>(TRefusal::ECardNamedTwice, Teams(Msg::EHero, empty, {hero, 0, 0, 0, hero}));
    player.Refused<Msg::ChangeFormationA>(TRefusal::ENoSuchCard, Teams(Msg::EGear, {hero, 0, 0, 0, 0}, empty));
    player.Refused<Msg::ChangeFormationA>(TRefusal::ENoSuchCard, Teams(Msg::EHero, {-1, 0, 0, 0, 0}, empty));
    player.Refused<Msg::ChangeFormationA>(TRefusal::EBadRequest, Teams(Msg::EHero, {hero}, empty));

    player.Do<Msg::ChangeFormationA>(Teams(Msg::EHero, empty, {0, 0, 0, 0, hero}));
    // Index 5 is the last of the six teams, so 6 is refused. The name must come back with its
    // outer spaces and its multi-byte character intact.
    player.Do<Msg::ChangeFormationNameA>(Text<Msg::ChangeFormationNameR>("formation_index: 5 name: ' 星 '"));
    player.Refused<Msg::ChangeFormationNameA>(TRefusal::EBadRequest,
                                              Text<Msg::ChangeFormationNameR>("formation_index: 6"));
    const Msg::RoleInfo record = player.Record();
    // The expected team keeps everything but its heroes. Resize appends zeros if the stored gear
    // list is shorter than five, since the server answers with all five slots.
    Msg::Formation first = mStart.extend_info().formations(0);
    first.mutable_hero_ids()->Assign(empty.begin(), empty.end());
    first.mutable_gear_ids()->Resize(5, 0);
    EXPECT_THAT(record.extend_info().formations(0), IsMessage(first));
    EXPECT_THAT(record.extend_info().formations(5).hero_ids(), ElementsAre(0, 0, 0, 0, hero));
    EXPECT_EQ(record.extend_info().formations(5).name(), " 星 ");
    EXPECT_EQ(record.guidebits(), Msg::EGuide_SetLeader);
}

}  // namespace
}  // namespace Server

/*
 * Handles the requests around a battle: starting and ending one, listing supporters and thanking
 * them. StartBattle notes the battle and its supporter in the saved player, and EndBattle accepts
 * only the battle noted there. A win then records stars, mails section prizes and grants rewards,
 * with a further mail for each rank gained. The supporter of a won battle stays noted until
 * ThankSupporter uses up the thanks or the next EndBattle replaces it. The handlers rely on
 * Require and Found to go no further when a condition fails.
 */
#include "data/rules/game_rules.h"
#include "server/requests/routes.h"
#include "server/world/inventory.h"
#include "server/world/lists.h"
#include "server/world/post.h"
#include "server/world/refusal.h"
#include "server/world/residents.h"
#include "server/world/schedule.h"
#include "server/world/supporters.h"
#include "server/world/upkeep.h"
#include "server/world/views.h"

namespace Server {
namespace {

using Battle = Config::battle::Record;
using Campaign = Config::campaign::Record;

constexpr int32_t KRankUpGems = 20;
constexpr int32_t KRankUpStamina = 15;
constexpr int32_t KSectionGems = 100;
constexpr int32_t KPerfectSectionGems = 150;
constexpr int32_t KThanksGold = 200;

// The campaign id doubles as the index into the player's campaigns, hence the range check. The
// result refers into the record itself, so changes made through it are kept.
Msg::CampaignData& ProgressOf(Msg::RoleInfo& info, int32_t battleId) {
    auto& campaigns = *info.mutable_campaign_info()->mutable_campaigndatas();
    const int32_t id = GameRules::CampaignIdFromBattleId(battleId);
    Require(id >= 0 && id < campaigns.size(), TRefusal::EStageLocked);
    return campaigns[id];
}

// A stage without an entry counts as 0 stars, which the callers read as not yet won.
int32_t StarsHeld(const Msg::CampaignData& progress, int32_t battleId) {
    const Msg::LevelData* stage = FindBy(progress.leveldatas(), &Msg::LevelData::battleid, battleId);
    return stage ? stage->star() : 0;
}

// The battle ids of each section, in the order in which they open.
std::vector<std::vector<int32_t>> SectionsOf(const Campaign& campaign) {
    // Section ids and level counts are parallel lists, and the shorter one decides. Ids {1, 2}
    // with counts {3, 2} give three battles, then two.
    std::vector<std::vector<int32_t>> sections(std::min(campaign.section_ids_size(), campaign.level_nums_size()));
    for (int i = 0; i < std::ssize(sections); ++i) {
        for (int32_t level = 1; level <= campaign.level_nums(i); ++level) {
            sections[i].push_back(GameRules::BattleId(campaign.campaign_id(), campaign.section_ids(i), level));
        }
    }
    return sections;
}

// Walks the stages in order, carrying whether the previous one was won, across section borders
// too. The first stage is always open. With stars 3, 1, 0 on the first three, the third is open
// and the fourth is not. A battle that the campaign does not list is never open.
bool HasWonTheStageBefore(const Campaign& campaign, const Msg::CampaignData& progress, int32_t battleId) {
    bool isOpen = true;
    for (const std::vector<int32_t>& section : SectionsOf(campaign)) {
        for (const int32_t id : section) {
            if (id == battleId) return isOpen;
            isOpen = StarsHeld(progress, id) > 0;
        }
    }
    return false;
}

// The order decides which refusal the player sees: too low a rank is reported before a closed
// activity, and that before a locked stage.
void RequireOpenStage(const Context& context, const Campaign& campaign, const Battle& battle) {
    Msg::RoleInfo& info = *context.Actor().mutable_info();
    Require(info.level() >= campaign.unlock_level(), TRefusal::ERankTooLow);
    if (GameRules::IsActivity(campaign)) {
        Require(Schedule::ActivityAt(campaign, context.mNow).status() == Msg::EAS_Opening, TRefusal::EActivityClosed);
    }
    Require(HasWonTheStageBefore(campaign, ProgressOf(info, battle.id()), battle.id()), TRefusal::EStageLocked);
}

// A battle that is still open was left through the pause menu, and is simply replaced.
void StartBattle(Context& context, const Msg::StartBattleR& request, Msg::StartBattleA& answer) {
    Saved::Player& player = context.Actor();
    player.set_open_battle_id(request.battleid());
    // Otherwise a battle without a supporter would inherit the one of the battle it replaces, and
    // EndBattle would send that one to rest.
    player.clear_open_battle_supporter_id();
    // A player who could not start this one could never get to the main screen.
    if (request.battleid() == GameRules::KNewbieBattleID) return;

    const auto& battle = Found(context.mTables.TryFind<Config::battle>(request.battleid()), TRefusal::EStageLocked);
    const auto& campaign = Found(context.mTables.Find<Config::campaign>(battle.campaign_id()), TRefusal::EStageLocked);
    RequireOpenStage(context, campaign, battle);
    if (request.supportroleid() != 0) {
        player.set_open_battle_supporter_id(context.OtherPlayer(request.supportroleid()).info().id());
        // EndBattle sends a supporter to rest whether the battle was won or lost.
        Require(!Supporters::IsResting(context, request.supportroleid()), TRefusal::ESupporterResting);
    }

    Inventory inventory(context.mTables, player);
    Msg::Energy& energy = Found(inventory.FindEnergy(campaign.consume_type()), TRefusal::EStageLocked);
    inventory.Pay(Amount(energy.type(), battle.consume_num()));
    // The energy is changed in place, so the copy in the answer shows it after both the payment
    // and the refill.
    Refill(energy, context.mNow);
    *answer.mutable_energy() = energy;
}

// With limits of 5 turns for three stars and 8 for two, 5 turns earn 3, 8 earn 2 and 9 earn 1. A
// win never earns 0, so stars above 0 can stand for a stage that has been won.
int32_t StarsFor(const Battle& battle, int32_t turns) {
    if (turns <= battle.cond_star3()) return 3;
    return turns <= battle.cond_star2() ? 2 : 1;
}

// The stars that every stage of the battle's section has at least.
int32_t StarsOfSection(const Campaign& campaign, const Msg::CampaignData& progress, int32_t battleId) {
    for (const std::vector<int32_t>& section : SectionsOf(campaign)) {
        if (!Contains(section, battleId)) continue;
        // Starts at the highest mark and sinks to the weakest stage: stars 3, 2, 3 give 2, and a
        // single unwon stage gives 0.
        int32_t least = GameRules::KStarsPerBattle;
        for (const int32_t id : section) least = std::min(least, StarsHeld(progress, id));
        return least;
    }
    return 0;
}

// A worse replay never lowers the stars, and a first win adds the entry.
void KeepBestStars(Msg::CampaignData& progress, int32_t battleId, int32_t stars) {
    Msg::LevelData* stage = FindBy(*progress.mutable_leveldatas(), &Msg::LevelData::battleid, battleId);
    if (!stage) stage = progress.add_leveldatas();
    stage->set_battleid(battleId);
    stage->set_star(std::max(stage->star(), stars));
}

// Keeps the stars, and mails the prize for a section of the story that is now finished or now perfect.
void RecordWin(Context& context, const Battle& battle, int32_t stars) {
    Saved::Player& player = context.Actor();
    Msg::CampaignData& progress = ProgressOf(*player.mutable_info(), battle.id());
    const CampaignRow campaign = context.mTables.Find<Config::campaign>(battle.campaign_id());
    // Activities, and battles whose campaign is not in the tables, keep their stars but earn no
    // section prize.
    const bool isStory = campaign && campaign->campaign_id() <= Msg::ECampaignID_EleteCampaign;
    if (!isStory) return KeepBestStars(progress, battle.id(), stars);

    // Has to be measured before the new stars are written, since the prizes depend on the change.
    // Where three stars are the full mark and a section stands at 3, 0, 3, winning the middle
    // stage with 3 moves the least from 0 to 3 and mails both prizes, 250 gems in all. Winning it
    // with 1 mails only the first. A replay that leaves the least unchanged mails nothing.
    const int32_t before = StarsOfSection(*campaign, progress, battle.id());
    KeepBestStars(progress, battle.id(), stars);
    const int32_t after = StarsOfSection(*campaign, progress, battle.id());
    const auto mailPrize = [&](Msg::TMailType type, int32_t gems) {
        Deliver(context, player, {.mType = type, .mSubjectId = battle.id(), .mRewards = {Amount(Msg::EGem, gems)}});
    };
    if (before == 0 && after > 0) mailPrize(Msg::EDungeonPassed, KSectionGems);
    if (before < after && after == GameRules::KStarsPerBattle)
        mailPrize(Msg::EDungeonPerfectPassed, KPerfectSectionGems);
}

void CelebrateRank(Context& context, int32_t rank) {
    Deliver(context, context.Actor(),
            {.mType = Msg::ERoleLevelUp,
             .mArguments = {std::to_string(rank)},
             .mRewards = {Amount(Msg::EGem, KRankUpGems), Amount(Msg::EPVE_Energy, KRankUpStamina)}});
    // Compares for equality, so the invitation comes once, on reaching that rank. This works only
    // because PayRewards calls here for each rank, even those passed in one leap.
    if (rank == GameRules::KUnLockJoinGuildLev) Residents::InviteToClan(context, context.Actor());
}

void PayRewards(Context& context, const Battle& battle, Msg::EndBattleA& answer) {
    // A reference, so after the grants it shows the new rank and experience, while the two numbers
    // below keep the old ones.
    const Msg::RoleInfo& info = context.Actor().info();
    const int32_t rankBefore = info.level();
    const int32_t expBefore = info.exp();
    Inventory inventory(context.mTables, context.Actor());
    for (const Msg::AwardItem& reward : DrawBattleRewards(context.mTables, battle, context.mRandom)) {
        inventory.Grant(reward, *answer.mutable_awarditems());
    }
    answer.set_expdelta(info.exp() - expBefore);
    answer.set_levelup(info.level() - rankBefore);
    // Going from rank 4 to 7 celebrates 5, 6 and 7, which mails 60 gems and 45 stamina in three
    // letters.
    for (int32_t rank = rankBefore + 1; rank <= info.level(); ++rank) CelebrateRank(context, rank);
}

void EndBattle(Context& context, const Msg::EndBattleR& request, Msg::EndBattleA& answer) {
    answer.set_battleid(request.battleid());
    Saved::Player& player = context.Actor();
    // The open battle is cleared below, so repeating the same request cannot collect the rewards
    // twice.
    Require(request.battleid() == player.open_battle_id(), TRefusal::ENoOpenBattle);
    // A negative number of turns would otherwise pass for a three-star win in StarsFor.
    Require(request.roundnums() >= 0, TRefusal::EBadRequest);
    const auto& battle = Found(context.mTables.TryFind<Config::battle>(request.battleid()), TRefusal::ENoOpenBattle);
    const bool isWon = request.win() != 0;

    const int64_t supporterId = player.open_battle_supporter_id();
    if (supporterId != 0) Supporters::SendToRest(context, supporterId);
    // Only a won battle leaves someone to thank. A lost one also drops any thanks still owed from
    // an earlier battle.
    player.set_unthanked_supporter_id(isWon ? supporterId : 0);
    player.clear_open_battle_id();
    player.clear_open_battle_supporter_id();

    Msg::RoleInfo& info = *player.mutable_info();
    const bool isNewbieBattle = battle.id() == GameRules::KNewbieBattleID;
    // It is free and always open, so it pays only once.
    const bool hasBeenPaid = isNewbieBattle && info.passedfirstbattle() != 0;
    // The mark was read into hasBeenPaid before it is set here; the other way round, even the
    // first win would go unpaid.
    if (isNewbieBattle) {
        info.set_passedfirstbattle(1);
    } else {
        MarkGuideStep(info, Msg::EGuide_StartCampaign);
    }
    // A lost battle is closed and its supporter rests, but it brings no stars, prizes or rewards.
    if (!isWon) return;

    answer.set_starnums(StarsFor(battle, request.roundnums()));
    RecordWin(context, battle, answer.starnums());
    if (!hasBeenPaid) PayRewards(context, battle, answer);
}

void ListSupporters(Context& context, const Msg::SupporterListR&, Msg::SupporterListA& answer) {
    for (const int64_t id : Supporters::Offer(context)) {
        *answer.add_briefinfos() = View::Card(context, context.mRecords.Player(id));
    }
    *answer.mutable_supportedlist()->mutable_supporters() = context.Actor().resting_supporters();
}

void ThankSupporter(Context& context, const Msg::ThankSupporterN& request) {
    Saved::Player& player = context.Actor();
    Saved::Player& supporter = context.OtherPlayer(request.supporterid());
    // Only the supporter of the last won battle can be thanked, and only once, as the id is
    // cleared below.
    Require(request.supporterid() == player.unthanked_supporter_id(), TRefusal::ENotAllowed);
    Require(Supporters::IsAcquainted(context, request.supporterid()), TRefusal::ENotAllowed);
    player.clear_unthanked_supporter_id();
    // A full mailbox is not a refusal: the thanks are used up and no gold is sent.
    if (!HasRoomForMail(supporter)) return;
    Deliver(context, supporter,
            {.mType = Msg::EThankForAlly,
             .mArguments = {player.info().name()},
             .mRewards = {Amount(Msg::EGold, KThanksGold)}});
}

}  // namespace

// The handlers have internal linkage, so requests reach them only through this registration, and a
// new handler must be added here.
void AddBattleRoutes(Routes& routes) {
    routes.Add(StartBattle);
    routes.Add(EndBattle);
    routes.Add(ListSupporters);
    routes.Add(ThankSupporter);
}

}  // namespace Server

/*
 * Computes card stats, level caps, sale proceeds, feeding costs and campaign totals from rows and
 * plain values, keeping no state. Products and sums of table values are made in 64 bits and then
 * saturated. Prices by star are looked up through EntryOr, so a star outside the list is logged
 * and yields 0.
 */
#include "data/rules/game_rules.h"

#include <numeric>

#include "data/rules/safe_numbers.h"

namespace {

constexpr int32_t KStatScale = 100;
constexpr double KGainPerAwakening = 0.2;
constexpr int32_t KRelicGoldPerExp = 4;
constexpr int32_t KHeroGoldPercent = 126;

}  // namespace

// The division comes last, so the hundredths gained per level add up. Base 1050 plus 25 at level 3
// makes 1125 and gives 11; dividing first would give 10.
CardStats GameRules::StatsOf(const Config::item::Record& row, const Msg::Item& card) {
    return {
        .mAttack = _CalBattleData(card, row.atk_base100(), row.atk_add100()) / KStatScale,
        .mRecovery = _CalBattleData(card, row.rec_base100(), row.rec_add100()) / KStatScale,
        .mHp = _CalBattleData(card, row.hp_base100(), row.hp_add100()) / KStatScale,
        .mPwr = _CalBattleData(card, row.pwr_base100(), row.pwr_add100()) / KStatScale,
    };
}

// The rounding of doubles is part of the rule: 45 awakened twice gives 62, not 63.
int32_t GameRules::_CalBattleData(const Msg::Item& card, int32_t base, int32_t add) {
    const int32_t value = Saturate(base + int64_t{add} * card.powerup_level());
    const double factor = card.awaken_level() * KGainPerAwakening + 1.0;
    return TruncateToInt(value * factor);
}

int32_t GameRules::MaxLevelOfStar(int32_t star, Msg::TItemType /*type*/) {
    // Star 5 gives 50. A star outside the table gives 0 without a log line, and the type makes no
    // difference.
    return star >= 0 && star < std::ssize(KHeroMaxLevelOfStar) ? KHeroMaxLevelOfStar[star] : 0;
}

int32_t GameRules::MaxLevelOfStaticItem(const Config::item::Record& row) {
    return MaxLevelOfStar(row.cur_star());
}

// Gold grows with the card's level, so star 3 at level 10 sells for 400 * 10 = 4000. Dust depends
// on the star alone. For other sell types the amount is left unset, which reads as 0.
Msg::AwardItem GameRules::GetSellInfo(const Config::item::Record& row, const Msg::Item& card) {
    Msg::AwardItem proceeds;
    proceeds.set_awardtype(static_cast<Msg::TItemType>(row.sell_type()));
    proceeds.set_awardid(row.sell_id());
    if (row.sell_type() == Msg::EGold) {
        const int64_t goldPerLevel = EntryOr(KSellTableForGold, row.cur_star(), "KSellTableForGold");
        proceeds.set_awardnum(Saturate(goldPerLevel * card.powerup_level()));
    } else if (row.sell_type() == Msg::ELoot) {
        proceeds.set_awardnum(EntryOr(KSellTableForDust, row.cur_star(), "KSellTableForDust"));
    }
    return proceeds;
}

int32_t GameRules::ExpOfCard(const Config::item::Record& row, int32_t level, int32_t star) {
    // The inner Saturate brings level times star back to 32 bits, so that the outer product cannot
    // overflow 64.
    return Saturate(int64_t{row.exp_provide()} * Saturate(int64_t{level} * star));
}

// The first hero power-up is part of the guide, so it is free.
int32_t GameRules::ExpToMoney(int32_t exp, Msg::TItemType type, bool guideUpgradeDone) {
    if (type != Msg::EHero) return Saturate(int64_t{exp} * KRelicGoldPerExp);
    // Multiplied before dividing, to keep the fraction: 50 experience costs 50 * 126 / 100 = 63
    // gold, against 200 for other kinds.
    return guideUpgradeDone ? Saturate(int64_t{exp} * KHeroGoldPercent / 100) : 0;
}

bool GameRules::IsActivity(const Config::campaign::Record& campaign) {
    return campaign.campaign_id() > Msg::ECampaignID_EleteCampaign &&
           campaign.campaign_type() != Msg::ECampaignType_ENewbie;
}

int32_t GameRules::LevelsByCampaign(const Config::campaign::Record& campaign) {
    // The int64_t start value makes the whole sum run in 64 bits; a plain 0 would add in int.
    return Saturate(std::accumulate(campaign.level_nums().begin(), campaign.level_nums().end(), int64_t{0}));
}

int32_t GameRules::StarsByCampaign(const Config::campaign::Record& campaign) {
    return Saturate(int64_t{LevelsByCampaign(campaign)} * KStarsPerBattle);
}

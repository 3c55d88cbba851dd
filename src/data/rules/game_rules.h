#pragma once

#include <array>
#include <cstdint>

#include "messages/config.pb.h"
#include "messages/msg.pb.h"

// What a hero, relic or scroll is worth in battle.
struct CardStats {
    int32_t mAttack = 0;
    int32_t mRecovery = 0;
    int32_t mHp = 0;
    int32_t mPwr = 0;

    bool operator==(const CardStats&) const = default;
};

// The game's fixed numbers and the formulas over rows and plain values. The client and the server must reach the same
// results, so both use these; the client knows them as members of XGameConfig.
struct GameRules {
    static constexpr int32_t KMaxHeroLevel = 70;
    static constexpr int32_t KMaxGearLevel = 70;
    static constexpr int32_t KMaxAwakenLevel = 5;
    static constexpr int32_t KMaxStar = 6;
    static constexpr int32_t KMaxMailCount = 300;
    static constexpr int32_t KUnLockJoinGuildLev = 4;
    static constexpr int32_t KUnLockCreateGuildLev = 10;
    // The stamina cap is the player's level plus this.
    static constexpr int32_t KStaminaAboveLevel = 30;

    // Stands for a level or an evolution that does not exist; never a real amount.
    static constexpr int32_t KUnreachable = 99999999;

    // The loot that pays for awakening, and the hero card that is only ever food.
    static constexpr int32_t KStaticID_AwakenMoney = 300010;
    static constexpr int32_t KHeroStaticID_ForLevelup = 99993;

    static constexpr int32_t CampaignScale = 100000;
    static constexpr int32_t SectionScale = 1000;
    static constexpr int32_t KChestGroupScale = 100;
    static constexpr int32_t KStarsPerBattle = 3;
    static constexpr int32_t KNewbieBattleID = 7901001;
    // The opening battles of the main campaign deal easier balls and leave more time.
    static constexpr int32_t KFirstBattleID = 101001;
    static constexpr int32_t KLastOpeningBattleID = 101006;

    // By the card's star.
    static constexpr std::array<int32_t, 7> KHeroEvolveMoneyTable{0, 2500, 7500, 30000, 70000, 170000, 0};
    static constexpr std::array<int32_t, 7> KCatelystEvolveMoneyTable{0, 0, 1000, 2500, 5000, 10000, 50000};
    static constexpr std::array<int32_t, 8> KHeroMaxLevelOfStar{0, 10, 15, 25, 35, 50, 70, 0};
    static constexpr std::array<int32_t, 7> KSellTableForGold{0, 100, 200, 400, 800, 1600, 3200};
    static constexpr std::array<int32_t, 7> KSellTableForDust{0, 0, 0, 5, 25, 100, 400};

    // By the ball's colour (Msg::TElement).
    using BallWeights = std::array<int32_t, 6>;
    static constexpr BallWeights KBallRandomWeightFirst{3000, 3000, 3000, 0, 0, 1000};
    static constexpr BallWeights KBallRandomWeightEasy{2333, 2333, 2333, 1000, 1000, 1000};
    static constexpr BallWeights KBallRandomWeightNormal{1900, 1900, 1900, 1900, 1900, 500};

    // The three leaders offered to a new player, and their packs. The choice travels as an index into these.
    static constexpr std::array<int32_t, 3> KNewbieHeroSingleChest{99001, 99101, 99201};
    static constexpr std::array<int32_t, 3> KNewbieHeroStaticIds{1152, 1132, 1142};

    // Heroes, relics and scrolls are single cards with stats of their own; everything else is counted.
    static constexpr bool HasDynamicData(Msg::TItemType type) {
        return type == Msg::EHero || type == Msg::EGear || type == Msg::EScrolls;
    }
    static constexpr bool CanStack(Msg::TItemType type) { return !HasDynamicData(type); }
    // Whether things of this kind have a row in the item table.
    static constexpr bool IsItemKind(int32_t type) { return type >= Msg::EHero && type <= Msg::EScrolls; }

    static CardStats StatsOf(const Config::item::Record& row, const Msg::Item& card);
    // One stat, still scaled by 100.
    static int32_t _CalBattleData(const Msg::Item& card, int32_t base, int32_t add);

    static int32_t MaxLevelOfStar(int32_t star, Msg::TItemType type = Msg::EHero);
    static int32_t MaxLevelOfStaticItem(const Config::item::Record& row);

    // What selling the card yields.
    static Msg::AwardItem GetSellInfo(const Config::item::Record& row, const Msg::Item& card);
    // The experience in a hero or relic that is fed to another.
    static int32_t ExpOfCard(const Config::item::Record& row, int32_t level, int32_t star);
    // The gold that feeding this much experience costs.
    static int32_t ExpToMoney(int32_t exp, Msg::TItemType type, bool guideUpgradeDone);

    static constexpr int32_t BattleId(int32_t campaign, int32_t section, int32_t level) {
        return static_cast<int32_t>(int64_t{campaign} * CampaignScale + int64_t{section} * SectionScale + level);
    }
    static constexpr int32_t CampaignIdFromBattleId(int32_t id) { return id / CampaignScale; }
    static constexpr int32_t SectionIdFromBattleId(int32_t id) { return id % CampaignScale / SectionScale; }
    static constexpr int32_t LevelIdFromBattleId(int32_t id) { return id % SectionScale; }
    static constexpr bool IsOpeningBattle(int32_t id) { return id >= KFirstBattleID && id <= KLastOpeningBattleID; }

    // Whether the campaign is a timed one, rather than part of the story or the newbie battle.
    static bool IsActivity(const Config::campaign::Record& campaign);
    static int32_t LevelsByCampaign(const Config::campaign::Record& campaign);
    static int32_t StarsByCampaign(const Config::campaign::Record& campaign);

    static constexpr int32_t GetChestIdByGroupId(int32_t groupId, int32_t tier) {
        return static_cast<int32_t>(int64_t{groupId} * KChestGroupScale + tier);
    }
    static constexpr int32_t GetChestGroupIdByChestId(int32_t chestId) { return chestId / KChestGroupScale; }
};

/*
 * Works out the board's timings from the battle being fought, and the texts that describe
 * elements. Each timing asks PlayerProgress anew, so a result holds only for the current battle
 * and should not be kept across battles. The newbie battle is tested first and has fixed values,
 * the opening battles slide along a line given by OpeningDecline, and any other battle, or having
 * no player, gets the normal value.
 */
#include "data/x_game_const.h"

#include <fmt/format.h>

#include <optional>

#include "data/player_progress.h"
#include "data/rules/game_rules.h"
#include "framework/text/translator.h"

namespace {

// A lock time. Through the opening battles it is the normal one times a factor, which starts at `mFirstFactor` and
// loses `mFactorLoss` by the last of them.
struct LockTime {
    float mNewbie;
    float mNormal;
    float mFirstFactor;
    float mFactorLoss;
    // Added to the factor in each opening battle, on top of mFirstFactor.
    float mExtraFactor;
};

constexpr LockTime KLongLock{3.5f, 1.4f, 1.8f, 0.8f, 0.3f};
constexpr LockTime KShortenAfter{2.53f, 1.1f, 1.5f, 0.5f, 0.1f};
constexpr LockTime KShortLock{2.125f, 0.85f, 1.25f, 0.25f, 0.1f};

constexpr float KNewbieHintInterval = 0.3f;
constexpr float KLastOpeningHintInterval = 0.6f;
constexpr float KNormalHintInterval = 9.5f;
constexpr int32_t KTopBallLevel = 4;

// Red, green and blue beat each other in a circle.
constexpr int32_t KCircleSize = 3;

bool InNewbieBattle() {
    return PlayerProgress::Current() && PlayerProgress::Current()->IsNewbieBattle();
}

// Falls from 0 in the first opening battle to -1 in the last; none in any other battle.
std::optional<float> OpeningDecline() {
    const PlayerProgress* player = PlayerProgress::Current();
    if (!player || !player->IsFirstSomeBattle()) return std::nullopt;
    constexpr float KSteps = GameRules::KLastOpeningBattleID - GameRules::KFirstBattleID;
    // The float cast avoids integer division, which would drop the steps in between. The negative
    // divisor makes the result fall as the battle id rises.
    return static_cast<float>(player->CurBattleID() - GameRules::KFirstBattleID) / -KSteps;
}

float InThisBattle(const LockTime& time) {
    if (InNewbieBattle()) return time.mNewbie;
    const std::optional<float> decline = OpeningDecline();
    if (!decline) return time.mNormal;
    // For KLongLock the first opening battle gives (0 + 1.8 + 0.3) * 1.4 = 2.94 seconds and the
    // last gives (-0.8 + 1.8 + 0.3) * 1.4 = 1.82, still above the normal 1.4.
    return (*decline * time.mFactorLoss + time.mFirstFactor + time.mExtraFactor) * time.mNormal;
}

}  // namespace

float XGameConst::KOptLockLongCD() {
    return InThisBattle(KLongLock);
}

float XGameConst::KOptLockShorttenTime() {
    return InThisBattle(KShortenAfter);
}

float XGameConst::KOptLockShortCD() {
    return InThisBattle(KShortLock);
}

int32_t XGameConst::KMergeMaxLevel() {
    return InNewbieBattle() ? 0 : KTopBallLevel;
}

float XGameConst::KIndicatorInterval() {
    if (InNewbieBattle()) return KNewbieHintInterval;
    const std::optional<float> decline = OpeningDecline();
    // The divisor runs from 2 down to 1, so the wait grows from 0.3 seconds in the first opening
    // battle to 0.6 in the last. It stays clear of zero only while the decline is above -2.
    return decline ? KLastOpeningHintInterval / (*decline + 2) : KNormalHintInterval;
}

std::string XGameConst::GetElementName(int32_t element) {
    return LM::Get(element == KAnyElement ? "ElementTypeAny" : fmt::format("ElementType{}", element));
}

std::string XGameConst::GetElementAffinityName(int32_t element) {
    return GetElementName(element) + " " + Obrim::Translator::Get("AFFINITY", "AFFINITY");
}

std::string XGameConst::GetElementAffinityDesc(int32_t element) {
    const auto strongAgainst = [](int32_t other) {
        return fmt::format("+100% bonus damage against {} heroes", GetElementName(other));
    };
    // Yellow and purple are strong against each other and stand outside the circle, so they must
    // be handled before the modulo below.
    if (element == Msg::EYellow) return strongAgainst(Msg::EPurple);
    if (element == Msg::EPurple) return strongAgainst(Msg::EYellow);
    if (element > Msg::EPurple) return strongAgainst(Msg::ERed);
    const int32_t next = (element + KCircleSize + 1) % KCircleSize;
    // Adding KCircleSize first keeps the left side from going negative: for element 0 this is (0 +
    // 3 - 1) % 3 = 2, whereas -1 % 3 is -1 in C++.
    const int32_t previous = (element + KCircleSize - 1) % KCircleSize;
    return fmt::format("{} -50% damage against {} heroes", strongAgainst(next), GetElementName(previous));
}

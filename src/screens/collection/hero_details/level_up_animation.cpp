/*
 * Runs the level-up animation as a chain of delayed calls that start tweens. ExpAni takes the
 * stats at both ends and queues the bar segments, each full segment raises mCurHeroLv by one, and
 * CountStatsUp then queues the counting of the labels. The calls are kept in mExpAniSteps and the
 * tweens in mListExpAni, and the animation counts as running while either holds something
 * unfinished.
 */
#include <algorithm>

#include "cards/card_painting.h"
#include "data/item_dynamic_data.h"
#include "framework/math/game_math.h"
#include "player/xrole.h"
#include "screens/collection/hero_details/hero_details.h"
#include "screens/main/teams/team_record.h"

// The exp bar fills once for each level gained, then the three stats count up in turn, and last the power.

namespace {

constexpr float mExpAniTime = 0.3f;
constexpr float KCountUpTime = 0.5f;
constexpr float KPowerPopScale = 1.75f;
constexpr float KPowerShrinkTime = 0.4f;

CardStats StatsAtLevel(const Msg::Item& hero, int32_t level) {
    // The level is changed on a copy, so the hero on show keeps its own.
    const ItemPtr copy = CopyOf(hero);
    copy->set_powerup_level(level);
    return *XRole::GetDynamicData(copy);
}

Tween CountUp(Text& label, int32_t from, int32_t to) {
    return Tweens::Between(label, from, to, KCountUpTime,
                           [&label](int32_t value) { label.SetText(GameMath::GetDoubleString(value)); });
}

}  // namespace

void HeroDetails::ExpAni(int32_t lv) {
    if (IsExpAniRunning()) CloseExpAni();
    mListExpAni.clear();
    mExpAniSteps.clear();
    // The last segment takes its exp share from mItem, so the row is fetched from the record
    // again.
    mItem = HeldHero();
    mAfterUpgradeLv = lv;
    // Must come before the first segment completes, since that raises mCurHeroLv, the level from
    // which the starting stats are taken.
    CalcNextLevelAttribute();

    // From level 5 to 8, gained is 3: segments 0 to 3 start at 0, 0.3, 0.6 and 0.9 seconds, and
    // the stats follow at 1.2. With no level gained, one segment moves the bar to its new share.
    const int32_t gained = std::max(lv - mCurHeroLv, 0);
    for (int32_t segment = 0; segment <= gained; ++segment) {
        After(static_cast<float>(segment) * mExpAniTime,
              [this, segment, gained] { FillExpSegment(segment == 0, segment == gained); });
    }
    After(static_cast<float>(gained + 1) * mExpAniTime, [this] { CountStatsUp(); });
}

void HeroDetails::CalcNextLevelAttribute() {
    mCurStats = StatsAtLevel(*mItem, mCurHeroLv);
    mRecordStats = StatsAtLevel(*mItem, mAfterUpgradeLv);
}

void HeroDetails::FillExpSegment(bool isFirst, bool isLast) {
    if (!isFirst) {
        // The last segment may have a frame to go, and would fill the bar again.
        mListExpAni.back().Complete();
        mExpIcon->SetFill(0);
    }
    const float target = isLast ? General::GetExpShare(*mItem, mMaxHeroLv) : 1;
    mListExpAni.push_back(Tweens::Fill(*mExpIcon, target, mExpAniTime));
    // Only a full bar counts as a level, so the last segment gets no callback. Three levels gained
    // make four segments and three calls.
    if (!isLast) mListExpAni.back().OnComplete([this] { UpdateAttribute(); });
}

void HeroDetails::UpdateAttribute() {
    ++mCurHeroLv;
    ShowLevel();
}

void HeroDetails::CountStatsUp() {
    float delay = 0;
    const auto countInTurn = [&](const Ref<Text>& label, int32_t CardStats::*stat) {
        // The step runs after this method has returned, so label and stat are captured by value.
        // The stats start at 0, 0.5 and 1 second, and the power at 1.5.
        After(delay,
              [this, label, stat] { mListExpAni.push_back(CountUp(*label, mCurStats.*stat, mRecordStats.*stat)); });
        delay += KCountUpTime;
    };
    countInTurn(mHeroAck, &CardStats::mAttack);
    countInTurn(mHeroRecovery, &CardStats::mRecovery);
    countInTurn(mHeroHealth, &CardStats::mHp);
    After(delay, [this] { CountPowerUp(); });
}

void HeroDetails::CountPowerUp() {
    // If the label already shows the final power, there is neither a count nor a pop.
    if (mPwr->GetText() == TeamRecord::PowerLine(mRecordStats.mPwr)) return;
    const auto show = [this](int32_t power) { ShowPower(power); };
    mListExpAni.push_back(Tweens::Between(*this, mCurStats.mPwr, mRecordStats.mPwr, KCountUpTime, show));

    Node& label = mPwr->GetNode();
    label.SetLocalScale(KPowerPopScale);
    // The label stays enlarged for the half second in which the number counts, then shrinks back.
    mListExpAni.push_back(Tweens::Scale(label, 1, KPowerShrinkTime).SetEase(TEase::EInOutBack).SetDelay(KCountUpTime));
}

void HeroDetails::After(float seconds, std::function<void()> step) {
    mExpAniSteps.push_back(Timer::After(seconds, this, std::move(step)));
}

bool HeroDetails::IsExpAniRunning() const {
    return std::ranges::any_of(mExpAniSteps, &DelayedCall::IsPending) ||
           std::ranges::any_of(mListExpAni, &Tween::IsActive);
}

void HeroDetails::CloseExpAni() {
    Timer::CancelAll();
    for (const Tween& tween : std::exchange(mListExpAni, {})) tween.Kill();
    // A killed shrink would leave the power label enlarged. The other labels stop where they are
    // until the next repaint.
    mPwr->GetNode().SetLocalScale(1);
}

#pragma once

#include <cstdint>
#include <string>

// The tuning of the battle board, and the names of the elements. Times are in seconds.
struct XGameConst {
    // After a ball starts merging.
    static constexpr float MergeFininiEffectShowDelay = 0.1f;
    static constexpr float LockHideDelay = 0.4f;
    static constexpr float MergeFininiEffectHideDelay = 0.85f;
    // From a merge to the energy particle's launch, and from there to the glow of the card.
    static constexpr float EnergyFlyDelay = 0.9f;
    static constexpr float ShowCardFillPowerDelay = 0.2f;
    // From the start of a group's merge to the combo display and the heroes' gain.
    static constexpr float KOnElementMergeDelay = 1.5f;

    static constexpr float KFalldownDuration = 0.35f;
    static constexpr float KMergeInterval = 0.3f;
    static constexpr float KMergeDuration = 0.9f;
    // The bonus for each merged ball beyond three, and for each combo beyond the first.
    static constexpr float KMergeScaleDelta = 0.25f;
    static constexpr float KComboScaleDelta = 0.25f;

    // These depend on the battle being fought: the newbie battle and the opening battles leave more time and hint
    // sooner.

    // The time to move on after a turn's first move.
    static float KOptLockLongCD();
    // A move made later than this after the last one gets the short time.
    static float KOptLockShorttenTime();
    static float KOptLockShortCD();
    // The highest level that a ball can reach.
    static int32_t KMergeMaxLevel();
    // How long the board waits for a move before it hints at one.
    static float KIndicatorInterval();

    // Stands for every element in skill rows.
    static constexpr int32_t KAnyElement = -1;

    static std::string GetElementName(int32_t element);
    // The caption above the affinity line, and that line.
    static std::string GetElementAffinityName(int32_t element);
    static std::string GetElementAffinityDesc(int32_t element);
};

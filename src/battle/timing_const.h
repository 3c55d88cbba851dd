#pragma once

// The pace of the fight and of the wave change, in seconds. The board's own timings are in XGameConst.
struct TimingConst {
    // The life of the enemies' effects.
    static constexpr float KPaticleDestroy = 1;
    // Between the steps of the attack phase.
    static constexpr float KAttackInterval = 0.5f;
    static constexpr float KDoRoundOverTime = 0.2f;
    // From an enemy's removal to its death effect.
    static constexpr float KEnemyDeadShowPaticle = 0.55f;

    // From a cleared wave to the camera's advance, and from the last one to the report of the victory.
    static constexpr float KEnterNextSmallCustom = 0.9f;
    static constexpr float KReqEndTime = 1.5f;
    // From a wave's entry to its close-up or its HP bars, and how much later the bars come after a close-up.
    static constexpr float KDissolutionTime = 1;
    static constexpr float KFeatureEnemyTime = 3;

    // The course of a fly card.
    static constexpr float KFlyCardDeclineTime = 0.5f;
    static constexpr float KFlyCardAniamtionTime = 1.1f;
    static constexpr float KFlyCardAniamtionIntervalTime = 0.1f;
};

#pragma once

#include "engine/engine.h"
#include "ui/effects/xparticle_mgr.h"
#include "ui/widgets/images.h"

class OneGrid;

// The visible ball of a cell, with its effects. A swap moves it to the other cell.
class GridContent final : public Component {
public:
    // Shows the ball that its cell holds.
    void RefreshImg();

    // The ball would be matched by the swap in hand.
    void PlayPredictMatchEffect(bool canBeMatched);
    void PlayMergeFininiEffect(bool isShown, int type);
    void PlayLockEffect(bool isShown, int type);

    Ref<Images> mImg;
    Ref<OneGrid> mParent;

private:
    void OnCreated() override;
    void SwitchEffect(TParticleType kind, bool isShown, int type);

    static inline PerRun<int> sIndex{0};

    int mIndex = 0;
    Ref<XParticleMgr> mXParticleMgr;
};

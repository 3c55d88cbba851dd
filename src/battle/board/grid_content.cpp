/*
 * Shows a ball's sprite and switches its particle effects, which all pass through SwitchEffect.
 * The sprite and the prediction effect take their type from mParent, so that must name the current
 * cell before either is refreshed.
 */
#include "battle/board/grid_content.h"

#include "battle/battle_assets.h"
#include "battle/board/one_grid.h"
#include "data/x_game_config.h"
#include "framework/debug/xdebug.h"

REGISTER_COMPONENT(GridContent);

void GridContent::OnCreated() {
    // A serial number in order of creation, used for the log; it is not the index of a cell.
    mIndex = (*sIndex)++;
    mImg = GetNode().GetInChildren<Images>();
    mXParticleMgr = Node::Create("XParticleGo", &GetNode())->Add<XParticleMgr>();
}

void GridContent::RefreshImg() {
    mImg->SetSprite(BattleAssets::Sprite(XGameConfig::GetResName(mParent->Type(), mParent->Level())));
}

void GridContent::PlayPredictMatchEffect(bool canBeMatched) {
    XDebug::LogWarningFormat("PlayPredictMatchEffect {0} {1} {2} {3}", mParent->Coordinates(), GetNode().Name(), mIndex,
                             canBeMatched);
    SwitchEffect(TParticleType::Ready, canBeMatched, mParent->Type());
}

void GridContent::PlayMergeFininiEffect(bool isShown, int type) {
    SwitchEffect(TParticleType::MergeFinish, isShown, type);
}

void GridContent::PlayLockEffect(bool isShown, int type) {
    constexpr float KFlashTime = 0.8f;
    if (isShown) {
        SwitchEffect(TParticleType::StartMerging, true, type);
        Timer::After(KFlashTime, this, [this, type] { SwitchEffect(TParticleType::StartMerging, false, type); });
    }
    // Merging outlasts the 0.8-second flash and stays until a call with isShown false, which
    // leaves the flash to its timer.
    SwitchEffect(TParticleType::Merging, isShown, type);
}

void GridContent::SwitchEffect(TParticleType kind, bool isShown, int type) {
    if (isShown) {
        mXParticleMgr->Show(kind, type, &GetNode());
    } else {
        // Hiding goes by kind alone, so the type does not matter here.
        mXParticleMgr->Hide(kind, true);
    }
}

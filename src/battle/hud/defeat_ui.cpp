/*
 * Plays the defeat sound with the banner's authored tweens, and shrinks the background away before
 * pooling it.
 */
#include "battle/hud/defeat_ui.h"

#include "battle/battle_assets.h"

REGISTER_COMPONENT(DefeatUI);

void DefeatUI::Show() {
    PlaySound("se_ui_lose");
    BattleAssets::RestartAuthoredTweens(GetNode());
}

void DefeatUI::Hide() {
    mBg->SetLocalScale(0);
    BattleAssets::Return(GetNode());
}

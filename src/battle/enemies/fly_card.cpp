/*
 * Plays a burst on the floor below the node, dropping the node's own y and shifting half a unit
 * along z.
 */
#include "battle/enemies/fly_card.h"

#include "battle/battle_assets.h"
#include "battle/timing_const.h"

REGISTER_COMPONENT(FlyCard);

void FlyCard::AnimationEnd() {
    constexpr float KTowardsCamera = 0.5f;
    const Vec3 place = GetNode().Position();
    BattleAssets::PlayEffect("Fx_CardAppear", nullptr, {place.x, 0, place.z + KTowardsCamera},
                             TimingConst::KPaticleDestroy);
}

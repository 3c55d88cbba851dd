// EnemyContainer: how a later wave comes onto the stage.

#include "battle/battle_assets.h"
#include "battle/board/grid_manager.h"
#include "battle/enemies/enemy_container.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/camera_manager.h"
#include "battle/timing_const.h"
#include "framework/events/notification_center.h"
#include "ui/effects/anim_controller_base.h"

namespace {

// The enemies appear this long after the wave is built, and the entry then lasts this long for each of them.
constexpr float KEntryStep = 0.35f;

}  // namespace

// Play on the board is held back for as long as the flag is set. Only the end of a change is
// announced; listeners hear nothing at its start.
void EnemyContainer::SetIsChangingWave(bool isChanging) {
    mIsChangingWave = isChanging;
    GridManager::sInstance->mCanStartPlay = !isChanging;
    if (!isChanging) UINotificationCenter::Instance().PostNotification(NotificationMsg::ChangeWaveDone);
}

// The walk calls this at its start and Entercustoms 1.5 s later. With a life of 3.2 s the markers
// are still there when the enemies appear, 0.35 s after they are built.
void EnemyContainer::PreEntercustoms() {
    constexpr float KMarkerLife = 3.2f;
    const int nextWave = CappedWaveIndex(1);
    for (int slot = 0; slot < WaveSize(nextWave); ++slot) {
        EnemyItem::ShowReadyAppearFx(CalculateHeroItemPos(slot, nextWave), KMarkerLife);
    }
}

// The result is passed on in both cases, since a failed build has to lead out of the battle. No
// entry timers are started then.
void EnemyContainer::Entercustoms() {
    const bool isBuilt = InitItem(false);
    BattleUI::sInstance->OnWaveBuilt(isBuilt);
    if (isBuilt) CreateFlyCard();
}

void EnemyContainer::CreateFlyCard() {
    for (int slot = 0; slot < std::ssize(mEnemyItemArry); ++slot) DoFlyCardAnimation(slot, nullptr);
}

// Without a card, as CreateFlyCard calls it, the delay is KEntryStep for every slot, so the whole
// wave appears together. With an animated card, the enemy is shown 0.05 s before the time that
// RunClipTime gives.
void EnemyContainer::DoFlyCardAnimation(int index, FlyCard* card) {
    constexpr float KLandingLead = 0.05f;
    const Ref<AnimController_Base> animator = card ? card->GetNode().Get<AnimController_Base>() : nullptr;
    const float delay = animator ? animator->RunClipTime("flyCard2") - KLandingLead : KEntryStep;

    // The enemy is captured itself and not looked up again, so the timer acts on the one that held
    // the slot when it was set.
    Timer::After(delay, this, [this, index, animator, card = Ref(card), enemy = mEnemyItemArry.at(index)] {
        if (animator) animator->mAnimator->SetEnabled(false);
        if (card) card->AnimationEnd();
        // A skill may have killed it unseen.
        if (!enemy->mIsDead) enemy->SetActive(true);
        AwaitDeclineAnShowEnemy(animator, index);
    });
}

// The wait grows with the wave: three enemies give 3 * 0.35 = 1.05 s. All slots wait equally long,
// and only the timer of the last slot goes on to FinishEntry, so the entry is finished once.
void EnemyContainer::AwaitDeclineAnShowEnemy(AnimController_Base* animator, int cardIndex) {
    const int count = static_cast<int>(mEnemyItemArry.size());
    Timer::After(KEntryStep * count, this, [this, animator = Ref(animator), isLast = cardIndex == count - 1] {
        if (animator) {
            BattleAssets::Return(animator->GetNode());
            // DoFlyCardAnimation switched the animator off; a card from the pool must find it on
            // again.
            animator->mAnimator->SetEnabled(true);
            animator->GetNode().SetLocalPosition(Vec3(0));
        }
        if (isLast) FinishEntry();
    });
}

void EnemyContainer::FinishEntry() {
    const Ref<Node> body = mFeatureEnemy && !mFeatureEnemy->mIsDead ? GetBody(mFeatureEnemy->GetNode()) : nullptr;
    const float barDelay = TimingConst::KDissolutionTime + (body ? TimingConst::KFeatureEnemyTime : 0);
    // The list is copied, so the bars go to this wave's enemies even if the container's list has
    // changed by then.
    Timer::After(barDelay, this, [wave = mEnemyItemArry] {
        for (const Ref<EnemyItem>& enemy : wave) enemy->ShowHpBar(true);
    });

    // With nobody to feature, the swing that the advance stopped is resumed here. Otherwise
    // FeatureEnemy resumes it by itself when the close-up ends.
    if (!body) {
        CameraManager::sInstance->IsCameraStarSwing(true);
        return SetIsChangingWave(false);
    }
    // The place is taken now, since a model that dies meanwhile goes back to the pool.
    Timer::After(TimingConst::KDissolutionTime, this,
                 [place = body->Position(), z = mFeatureEnemy->GetNode().Position().z] {
                     CameraManager::sInstance->FeatureEnemy(place, z);
                 });
    // Play opens as the camera starts to head back, not when it has arrived.
    Timer::After(TimingConst::KDissolutionTime + CameraManager::KCloseUpTime, this,
                 [this] { SetIsChangingWave(false); });
}

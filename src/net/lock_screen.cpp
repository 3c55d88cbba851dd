/*
 * Counts nested locks and shows the spinner from the first lock to the last release. OnTick
 * reveals the icon after a delay and watches for locks that last too long.
 */
#include "net/lock_screen.h"

#include "data/x_consts.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/scenes/director.h"
#include "net/main_client.h"
#include "ui/widgets/rotating.h"

namespace {

// Quick answers must not make the spinner flash.
constexpr float KIconDelay = 0.5f;
constexpr char KSpinnerName[] = "Rotating";

}  // namespace

void LockScreen::Lock(float alpha) {
    if (mCount++ == 0) ShowSpinner(alpha);
    // Nested locks restart the watchdog's time too, but not the icon's delay.
    mLastLockTime = Time::Now();
}

void LockScreen::UnLock() {
    if (mCount > 0 && --mCount == 0) HideSpinner();
}

void LockScreen::Clear() {
    if (mCount == 0) return;
    mCount = 0;
    // Marks earlier ScreenLocks as outdated. One that noted 0 finds 1 here and leaves a newer lock
    // alone.
    ++mTimesCleared;
    HideSpinner();
}

void LockScreen::ShowSpinner(float alpha) {
    mStartLockTimeCount = 0;
    const Ref<Node> canvas = Node::FindInScene("Canvas");
    // Without a canvas the lock still counts; it just has no spinner.
    if (!canvas) return;

    // The canvas outlasts the scene, so an earlier scene's spinner may hang there.
    if (!mRotateGO) mRotateGO = canvas->Find(KSpinnerName);
    if (!mRotateGO) mRotateGO = BundleMgr::LoadBundleAsset(XConsts::RotateGo, canvas, KSpinnerName);
    mRotating = mRotateGO->Get<Rotating>();
    mRotateGO->SetParent(canvas, TKeep::ELocal);
    mRotateGO->SetAsLastSibling();
    mRotateGO->SetActive(true);
    mRotating->SetRotateIconShow(false);
    mRotating->SetAlpha(alpha);
}

void LockScreen::HideSpinner() {
    if (mRotateGO) mRotateGO->SetActive(false);
}

void LockScreen::OnTick() {
    if (mCount == 0) return;
    mStartLockTimeCount += Time::Delta();
    if (mRotating && mStartLockTimeCount > KIconDelay && !mRotating->GetRotateIconShow()) {
        mRotating->SetRotateIconShow(true);
    }

    if (Time::Now() <= mLastLockTime + XConsts::KLockScreenMaxTime) return;
    if (Obrim::Director::Instance().IsRunning(Obrim::SceneType::EScene_Main)) MainClient::instance()->Disconnect();
    // Restarting the time spaces the watchdog's attempts by the full limit, instead of one every
    // tick.
    mLastLockTime = Time::Now();
}

void LockScreen::OnDestroyed() {
    Clear();
}

ScreenLock::ScreenLock(float alpha) : mScreen(LockScreen::instance()), mTimesCleared(mScreen->mTimesCleared) {
    mScreen->Lock(alpha);
}

ScreenLock::~ScreenLock() {
    // The reference is tested first, since the screen may have gone with its scene.
    if (mScreen && mScreen->mTimesCleared == mTimesCleared) mScreen->UnLock();
}

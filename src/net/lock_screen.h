#pragma once

#include "engine/engine.h"
#include "framework/scenes/component_singleton.h"

class Rotating;

// Blocks taps while the client waits for the server, and shows a spinner once the wait is noticeable. Locks nest. In
// the main scene a watchdog ends a connection that keeps the screen locked for too long. Each scene has its own.
class LockScreen : public Obrim::ComponentSingleton<LockScreen> {
public:
    // The alpha is the spinner's; nested locks keep the first one's.
    void Lock(float alpha);
    void UnLock();
    // Drops every lock.
    void Clear();

    int Depth() const { return mCount; }

private:
    friend class ScreenLock;

    void OnTick() override;
    void OnDestroyed() override;

    void ShowSpinner(float alpha);
    void HideSpinner();

    int mCount = 0;
    int mTimesCleared = 0;
    Ref<Node> mRotateGO;
    Ref<Rotating> mRotating;
    double mLastLockTime = 0;
    float mStartLockTimeCount = 0;
};

// One lock, held for as long as this object lives. If Clear or a scene load has dropped it meanwhile, it gives nothing
// back, since that would release somebody else's.
class ScreenLock {
public:
    explicit ScreenLock(float alpha);
    ScreenLock(const ScreenLock&) = delete;
    ScreenLock& operator=(const ScreenLock&) = delete;
    ~ScreenLock();

private:
    Ref<LockScreen> mScreen;
    int mTimesCleared;
};

/*
 * Drives the game from an engine component: the first tick creates and launches the director, and
 * later ticks, overlay draws and destruction are passed on to it. The flag mHasMain lets the first
 * instance alone get that far.
 */
#include "framework/scenes/main_component.h"

#include "framework/debug/xdebug.h"
#include "framework/scenes/director.h"

namespace Obrim {

REGISTER_COMPONENT(Main);

void Main::OnCreated() {
    if (mHasMain) {
        XDebug::LogFormat("Main of {0} destroy itself because there is one existed", GetNode().Name());
        // Until the frame ends it could still tick, and build a second director.
        SetEnabled(false);
        GetNode().Destroy();
        return;
    }
    mHasMain = true;
    // Must be stored before the first tick, when InitGame leads the app delegate to read it. A
    // duplicate returns earlier and so can't change it.
    sStartSceneName = mStartSceneName;
    XDebug::LogFormat("This is first main from {0} - {1}", GetNode().Name(), mStartSceneName);
}

void Main::OnFirstFrame() {
    XDebug::Log("Main::Start");
    GetNode().KeepAcrossScenes();

    Device::Preferences& device = Device::Prefer();
    device.keepsScreenAwake = true;
    device.hasVerticalSync = false;
    device.targetFrameRate = Time::KFramesPerSecond;
    device.runsInBackground = true;
}

void Main::OnTick() {
    if (!m_gameDirector) InitGame();
    m_gameDirector->Update(Time::Delta());
}

void Main::OnOverlay(Engine::Overlay&) {
    if (m_gameDirector) m_gameDirector->OnGUI();
}

void Main::OnDestroyed() {
    XDebug::Log("Main::OnDestroy");
    // The pointer is null in a duplicate, so its end leaves the running director alone.
    if (m_gameDirector) m_gameDirector->Destroy();
}

void Main::InitGame() {
    m_gameDirector = &Director::Instance();
    // Create makes the app delegate; without it the launch call below would do nothing.
    m_gameDirector->Create();
    m_gameDirector->OnApplicationDidFinishLaunching();
}

}  // namespace Obrim

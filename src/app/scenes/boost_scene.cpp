/*
 * Prepares sound, settings and the start scene's buttons, then moves on after a short pause.
 * Creation does the setup, and the timer starts only once the entering transition has finished.
 * What follows depends on the stored consent: with it the login or main scene comes next, without
 * it the privacy window opens and its accept button leads on.
 */
#include "app/scenes/boost_scene.h"

#include <spdlog/spdlog.h>

#include "app/scenes/login_scene.h"
#include "engine/resources/resource_files.h"
#include "framework/framework.h"
#include "framework/sound/xsetting.h"

namespace Obrim {
namespace {

constexpr float KStartSceneTime = 0.5f;
constexpr int KSmallMemoryMegabytes = 512;

void OnClickOf(std::string_view nodeName, std::function<void()> reaction) {
    const Ref<Node> node = Node::FindInScene(nodeName);
    // A layout without a node of this name is accepted, and the reaction is then dropped.
    if (node) EventTriggerListener::Get(*node)->onClick.Add(node.Get(), std::move(reaction));
}

void LowerQuality() {
    Device::Preferences& device = Device::Prefer();
    device.targetFrameRate = Time::KFramesPerSecond;
    device.antiAliasingSamples = 2;
    device.textureReduction = 1;
}

}  // namespace

void BoostScene::OnCreate() {
    XDebug::Log("PERSISTENT_PATH: " + Engine::PrivateFolder().string());
    XDebug::Log("RESOURCE_PATH: " + Engine::PrivateFolder().string());
    XDebug::Log("STREAMING_PATH: " + Engine::ResourceFiles::Root().string());
    LoadInstanceOnReboot();
    BaseScene::OnCreate();
    // The limit itself does not count as small: 511 megabytes lowers the quality, 512 does not.
    if (Device::SystemMemoryMegabytes() < KSmallMemoryMegabytes) LowerQuality();
}

void BoostScene::OnEnterTransitionDidFinish() {
    BaseScene::OnEnterTransitionDidFinish();
    XDebug::Log("Boost场景加载完成");
    Timer::After(KStartSceneTime, EnterNextScene);
}

void BoostScene::LoadInstanceOnReboot() {
    // The reference is static and the object outlives scene changes, so coming back to this scene
    // reuses it instead of loading a second player. Music may still be playing from before, hence
    // the stop below.
    if (!sAudioPlayerObject) sAudioPlayerObject = BundleMgr::LoadBundleAsset("Boost/AudioPlayer");
    if (sAudioPlayerObject) {
        sAudioPlayerObject->KeepAcrossScenes();
        AudioPlayer::Instance()->StopMusic();
    } else {
        XDebug::LogError("The audio player's object is missing");
    }
    XSetting::Instance().Refresh();

    OnClickOf("TouristsLogin", LoginScene::GotoLoginOrMain);
    OnClickOf("ChannelALogin", [] { spdlog::info("渠道A登录"); });
    OnClickOf("ChannelBLogin", [] { spdlog::info("渠道B登录"); });
}

void BoostScene::EnterNextScene() {
    XDebug::Log("开始进入Login场景");
    if (Engine::Settings::GetInt(ISACCEPT) != 0) return LoginScene::GotoLoginOrMain();
    // The window is put under this scene's own canvas. Nothing more is scheduled here, so the
    // scene waits for the player.
    BundleMgr::LoadBundleAsset("Prefabs/UIForm/XPrivacyStatement", Node::FindInScene("Canvas"));
}

}  // namespace Obrim

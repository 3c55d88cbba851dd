/*
 * Checks where the scene hub sends a new player and a veteran, and what goes with each scene: the
 * canvas state, the music and the delayed calls.
 */
#include "support/game_test.h"
#include "ui/ui.h"

namespace {

using Obrim::Director, Obrim::SceneHub, Obrim::SceneType, Obrim::TransitionType;

class Scenes : public Testing::GameTest {
protected:
    void UntilEntered(SceneType scene) {
        // A scene counts as entered once it is running and the director has finished loading.
        Until([scene] { return Director::Instance().IsRunning(scene) && !Director::Instance().IsLoading(); });
    }
};

TEST_F(Scenes, TheHubSendsANewPlayerIntoTheNewbieBattle) {
    StartNewPlayer();
    EXPECT_TRUE(Director::Instance().IsRunning(SceneType::EScene_Battle));
    EXPECT_EQ(Role().mCurBattleID, 7901001);
    EXPECT_EQ(XCanvas::Instance->CurState(), TCanvasState::Battle);
    EXPECT_EQ(AudioPlayer::Instance()->MusicId(), "BattleBg");
    EXPECT_FALSE(Sees("LoginSceneUI"));
}

TEST_F(Scenes, TheMainSceneIsBuiltOnceAndLeavingItCancelsDelayedCalls) {
    StartVeteran();
    EXPECT_EQ(XCanvas::Instance->CurState(), TCanvasState::Main);
    EXPECT_EQ(AudioPlayer::Instance()->MusicId(), "MainBg");

    // The long delay makes sure that the call cannot have run by itself before the scene changes.
    const DelayedCall call = Timer::After(100, [] {});
    SceneHub::Instance().GotoMain(TransitionType::Null);
    UntilEntered(SceneType::EScene_Main);
    EXPECT_FALSE(call.IsPending());
    // Entering the main scene again must not load its five pages twice, which would give ten.
    EXPECT_EQ(XCanvas::Instance->mListGameobject.size(), 5u);
}

}  // namespace

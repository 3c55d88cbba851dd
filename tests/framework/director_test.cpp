/*
 * Checks changes of scene by the notices that the scenes leave behind. Every noting scene writes
 * to one shared list, so the exact order between the old scene and the new one can be compared.
 * The fixture loads a first scene and steps once, and each test then asks the director for changes
 * and steps the world until they are through. The curves and sizes of the transitions are tested
 * apart, without a world.
 */
#include <gmock/gmock.h>

#include "engine/world_fixture.h"
#include "framework/framework.h"

namespace {

using Obrim::Director, Obrim::TransitionType;
using testing::ElementsAre;

PerRun<std::vector<std::string>> sSceneNotices;

class NotingScene final : public Obrim::BaseScene {
public:
    explicit NotingScene(std::string name) : mName(std::move(name)) {}

    Obrim::SceneType Type() const override { return Obrim::SceneType::EScene_Init; }
    std::string Name() const override { return mName; }
    void OnCreate() override { Note("create"); }
    void OnDestory() override { Note("destroy"); }
    void Update(float) override { Note("update"); }
    // Says whether the change was still under way on entry, which tells a start from a
    // replacement.
    void OnEnterTransitionDidFinish() override { Note(Director::Instance().IsLoading() ? "enter, loading" : "enter"); }
    void OnExitTransitionDidStart() override { Note("exit"); }

private:
    void Note(const std::string& notice) const { sSceneNotices->push_back(mName + " " + notice); }

    std::string mName;
};

class SceneChange : public Engine::WorldTest {
protected:
    SceneChange() {
        // The layouts and the factory must be in place before LoadScene, which needs them. The
        // second layout has a Main of its own, under a node that the test later expects to be
        // gone.
        WriteLayout("Scenes/First", R"(<Node><Node><Main mStartSceneName="First"/></Node></Node>)");
        WriteLayout("Scenes/Second", R"(<Node><Node name="another"><Main/></Node></Node>)");
        Obrim::AppDelegate::RegisterScene("Obrim.First", [] { return std::make_shared<NotingScene>("First"); });
        mWorld->LoadScene("First");
        Step();
    }

    static std::vector<std::string> Notices() { return std::exchange(*sSceneNotices, {}); }
    static void Goto(const char* name, TransitionType transition) {
        Director::Instance().ReplaceScene(std::make_shared<NotingScene>(name), transition);
    }
};

TEST_F(SceneChange, SendsItsNoticesInOrderBehindTheFadeAndRefusesASecond) {
    EXPECT_THAT(Notices(), ElementsAre("First create", "First enter", "First update"));
    Goto("Second", TransitionType::BlackFade);
    const Ref<Obrim::FadeTransition> fade = mWorld->FindAll<Obrim::FadeTransition>().at(0);

    std::vector<float> covers;
    // The limit of 100 frames ends the loop if the change never does.
    while (Director::Instance().IsLoading() && covers.size() < 100) {
        // Asked again in each frame of the change. No notice from "Refused" may turn up in the
        // list below.
        Goto("Refused", TransitionType::Null);
        const std::string before = mWorld->SceneName();
        Step();
        covers.push_back(fade->Progress());
        // The world's scene may change only in a step that ends with the screen fully covered.
        EXPECT_TRUE(mWorld->SceneName() == before || fade->Progress() == 1);
    }
    // The list is exact, so it also shows that neither scene is updated during the change.
    EXPECT_THAT(Notices(), ElementsAre("First exit", "First destroy", "Second create", "Second enter, loading"));
    EXPECT_THAT(covers, testing::Contains(testing::FloatNear(0.5f, 0.1f)));
    EXPECT_EQ(covers.back(), 0);

    Step();
    EXPECT_THAT(Notices(), ElementsAre("Second update"));
    Step(10);
    EXPECT_FALSE(fade);
    EXPECT_FALSE(Node::FindInScene("another"));
}

TEST_F(SceneChange, TheRunningObjectIsRefusedButANewOneOfItsKindIsNot) {
    Director::Instance().ReplaceScene(Director::Instance().RunningScene());
    EXPECT_FALSE(Director::Instance().IsLoading());

    Notices();
    Goto("First", TransitionType::Null);
    Director::Instance().ReplaceSceneImmediate(std::make_shared<NotingScene>("NotPending"));
    Step(15);
    // How many updates come depends on the frames stepped, so they are left out of the comparison.
    std::erase(*sSceneNotices, "First update");
    EXPECT_THAT(Notices(), ElementsAre("First exit", "First destroy", "First create", "First enter, loading"));
}

TEST(TransitionCurves, ProgressIsClampedAndSizesAreSharesOrPixels) {
    using namespace Obrim::TransitionUtils;
    EXPECT_EQ(Progress(1, 2, 0.5f), 0);
    EXPECT_EQ(Progress(1, 2, 2), 0.5f);
    EXPECT_EQ(Progress(1, 2, 9), 1);
    // A quarter of the way, t = 0.25, so 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(SmoothProgress(0, 4, 1), 3 * 0.0625f - 2 * 0.015625f);
    EXPECT_EQ(SmoothProgress(0, 4, 4), 1);
    EXPECT_EQ(ToAbsoluteSize(0.5f, 300), 150);
    // Exactly 1 is still a share, the whole, and not one pixel. Larger values are pixels, cut to
    // the whole.
    EXPECT_EQ(ToAbsoluteSize(1.0f, 300), 300);
    EXPECT_EQ(ToAbsoluteSize(420, 300), 300);
    EXPECT_EQ(ToAbsoluteSize(-0.5f, 300), 0);
}

}  // namespace

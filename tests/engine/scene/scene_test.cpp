/*
 * Runs small trees of Probe components, which record notices of the calls they get, and compares
 * the records with the expected order. Step advances frames, and TakeNotices and TakeErrors hand
 * over what was gathered and empty it, so each check sees only what came since the last. Other
 * tests cover searches, placement under a parent and handler lists.
 */
#include "engine/world_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

REGISTER_COMPONENT(Probe);

using SceneTree = WorldTest;

TEST_F(SceneTree, NoticesComeInTheirOrder) {
    WriteLayout(
        "Pair",
        R"(<Node name="a"><Probe/><Node name="b"><Probe/></Node><Node name="c" active="false"><Probe/></Node></Node>)");
    const Ref<Node> root = Instantiate("Pair");
    // The whole active tree is created before any of it is shown, parents first. The inactive c is
    // not even created until it is first activated.
    EXPECT_THAT(TakeNotices(), ElementsAre("a created", "b created", "a shown", "b shown"));
    // The root is active already, so this adds no notice.
    root->SetActive(true);
    Step();
    EXPECT_THAT(TakeNotices(), ElementsAre("a first", "b first", "a tick", "b tick"));

    root->Find("b")->Get<Probe>()->SetEnabled(false);
    root->Find("c")->SetActive(true);
    EXPECT_THAT(TakeNotices(), ElementsAre("b hidden", "c created", "c shown"));

    // Destroy only marks the node, so it still ticks in the coming frame, and the second call
    // changes nothing. Disabling b has hidden it already, so it gets no second "hidden".
    root->Destroy();
    root->Destroy();
    EXPECT_TRUE(root);
    Step();
    EXPECT_THAT(TakeNotices(), ElementsAre("c first", "a tick", "c tick", "a hidden", "c hidden", "a destroyed",
                                           "b destroyed", "c destroyed"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Name(), EngineError);
}

// Takes the action by value, as the coroutine outlives the call. The second wait keeps the task
// unfinished when the action destroys its host.
Task DoNextFrame(std::function<void()> action) {
    co_await NextFrame();
    action();
    co_await NextFrame();
}

// Every way of pulling the ground away, from inside every kind of call. The sanitizers are the judge of the memory.
TEST_F(SceneTree, ANodeMayBeDestroyedHiddenOrMovedFromInsideItsOwnCalls) {
    const Ref<Node> elsewhere = Node::Create("elsewhere");
    elsewhere->SetActive(false);
    const Ref<Node> shownElsewhere = Node::Create("shown elsewhere");
    const std::function<void(Node&)> blows[] = {
        [](Node& node) { node.DestroyAtOnce(); },
        [](Node& node) { node.Destroy(); },
        [](Node& node) { node.Parent() ? node.Parent()->DestroyAtOnce() : void(); },
        [](Node& node) { node.SetActive(false); },
        [&](Node& node) { node.SetParent(elsewhere, TKeep::EWorld); },
        [&](Node& node) { node.SetParent(shownElsewhere, TKeep::ELocal); },
        [](Node& node) { node.Get<Probe>()->DestroyComponent(); },
    };
    for (const auto& blow : blows) {
        for (const std::string_view moment :
             {"created", "shown", "first", "tick", "hidden", "destroyed", "tween", "timer", "task", "click"}) {
            SCOPED_TRACE(moment);
            const Ref<Node> parent = Node::Create("parent");
            // A probe is created only once it becomes active, so a hidden parent leaves time to
            // set the callbacks before "created".
            parent->SetActive(false);
            const Ref<Probe> probe = MakeProbe("probe", parent);
            MakeProbe("child", &probe->GetNode());
            int blowCount = 0;
            const auto strike = [&](std::string_view now) {
                // The count rises before the blow falls, so a blow that causes the same notice
                // again does not strike twice.
                if (now == moment && blowCount++ == 0) blow(probe->GetNode());
            };
            probe->mOnNotice = strike;
            probe->mOnClick.Add(probe.Get(), [&] { strike("click"); });
            parent->SetActive(true);
            if (probe) {
                Tweens::Scale(probe->GetNode(), 2, 0.05f).OnComplete([&] { strike("tween"); });
                Timer::After(0.05f, probe, [&] { strike("timer"); });
                probe->StartTask(DoNextFrame([&] { strike("task"); }));
                probe->mOnClick();
            }
            // Four frames of 1/30 s outlast the 0.05 s of the tween and the timer.
            Step(4);
            if (parent) parent->DestroyAtOnce();
            // The probe may have been moved out of the parent, so it is destroyed separately. Both
            // must go now, as their callbacks refer to locals of this round.
            if (probe) probe->GetNode().DestroyAtOnce();
            Step();

            EXPECT_GE(blowCount, 1);
            const auto notices = TakeNotices();
            for (const std::string name : {"probe", "child"}) {
                const auto count = [&](const char* notice) {
                    return std::count(notices.begin(), notices.end(), name + notice);
                };
                // Zero on both sides is fine, as for a child whose parent went before the child
                // was created.
                EXPECT_EQ(count(" shown"), count(" hidden"));
                EXPECT_EQ(count(" created"), count(" destroyed"));
            }
        }
    }
}

TEST_F(SceneTree, AnErrorEndsOnlyItsOwnCall) {
    MakeProbe("bad")->mOnNotice = [](std::string_view notice) {
        if (notice == "tick") Ref<Node>()->SetActive(true);
    };
    MakeProbe("good");
    Step();
    EXPECT_THAT(TakeNotices(), testing::Contains("good tick"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference")));
}

TEST_F(SceneTree, ASceneLoadSparesOnlyKeptRoots) {
    WriteLayout("Scenes/Next", R"(<Node><Node name="new" layer="stage"><Probe/></Node></Node>)");
    MakeProbe("kept")->GetNode().KeepAcrossScenes();
    const Ref<Probe> old = MakeProbe("old");
    TakeNotices();
    mWorld->LoadScene("Next");
    EXPECT_THAT(TakeNotices(),
                ElementsAre("old hidden", "old destroyed", "new created", "new shown", "kept loaded", "new loaded"));
    EXPECT_FALSE(old);
    // The outer Node of a scene layout is not kept: the nodes it holds become roots.
    EXPECT_FALSE(Node::FindInScene("new")->Parent());
    EXPECT_EQ(Node::FindInScene("new")->Layer(), TLayer::EStage);
}

TEST_F(SceneTree, OnlyASearchBelowANodeSeesInactiveOnes) {
    const Ref<Node> root = Node::Create("root");
    const Ref<Node> pooled = Node::Create("Prefabs/Line", Node::Create("list", root));
    EXPECT_EQ(Node::FindInScene("list/Prefabs/Line"), pooled);
    pooled->SetActive(false);
    EXPECT_FALSE(Node::FindInScene("Prefabs/Line"));
    // Find follows the path from the children of root, and the line lies one level deeper.
    // FindBelow searches the deeper levels too.
    EXPECT_FALSE(root->Find("Prefabs/Line"));
    EXPECT_EQ(root->FindBelow("Prefabs/Line"), pooled);
}

TEST_F(SceneTree, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalScale(2);
    parent->SetLocalRotation({0, 0, 90});
    const Ref<Node> child = Node::Create("child");
    child->SetLocalPosition({100, 50, 0});

    child->SetParent(parent, TKeep::EWorld);
    // The child is (0, 50) away from the parent; turned back by 90 degrees that is (50, 0), and
    // divided by the scale of 2 it is (25, 0).
    EXPECT_NEAR(glm::distance(child->LocalPosition(), Vec3(25, 0, 0)), 0, 1e-3);
    EXPECT_NEAR(child->LocalRotation().z, -90, 1e-3);
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f));
    child->SetParent(nullptr, TKeep::ELocal);
    EXPECT_NEAR(child->Position().x, 25, 1e-3);

    parent->SetLocalScale(0);
    child->SetParent(parent, TKeep::EWorld);
    // A scale of 0 cannot be divided out, so the child lands on the parent. The scale is set to 1
    // before the check, as at 0 any child would seem to be there.
    parent->SetLocalScale(1);
    EXPECT_NEAR(glm::distance(child->Position(), parent->Position()), 0, 1e-3);
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f));
    EXPECT_THROW(parent->SetParent(child, TKeep::ELocal), EngineError);
}

TEST_F(SceneTree, ARectangleFollowsItsParent) {
    WriteLayout(
        "Box",
        R"(<Node size="200 100"><Node name="bar" anchor="fill-top" pivot="top" size="0 20" margin="10 0 30 0"/></Node>)");
    const Ref<Node> box = Instantiate("Box");
    const Ref<Node> bar = box->Find("bar");
    // Margins of 10 left and 30 right make the bar run from -90 to 70, so its middle is -10; at
    // width 400 it runs from -190 to 170. With the box's pivot in the corner it runs from 10 to
    // 370, middle 190.
    EXPECT_EQ(bar->Position(), Vec3(-10, 50, 0));
    box->SetSize({400, 300});
    EXPECT_EQ(bar->Size(), Vec2(360, 20));
    EXPECT_EQ(bar->Position(), Vec3(-10, 150, 0));
    box->SetPivot({0, 0});
    EXPECT_EQ(bar->Position(), Vec3(190, 300, 0));
}

TEST_F(SceneTree, HandlersRunOverACopyAndAreRemovedByIdentity) {
    const Ref<Probe> first = MakeProbe("first");
    const Ref<Probe> second = MakeProbe("second");
    Handlers<int> event;
    event.Add(first.Get(), [&](int) { event.Remove(second.Get(), &Probe::Ring); });
    event.Add(first.Get(), &Probe::Ring);
    event.Add(second.Get(), &Probe::Ring);
    TakeNotices();
    // This call removes second's handler but runs over the list as it was, so second still rings
    // once.
    event(1);
    event(2);
    EXPECT_THAT(TakeNotices(), ElementsAre("first ring", "second ring", "first ring"));

    first->GetNode().DestroyAtOnce();
    TakeNotices();
    event(3);
    EXPECT_THAT(TakeNotices(), IsEmpty());
    EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
}  // namespace Engine

/*
 * Plays presses, moves and releases on nested images and checks which node hears of them, and in
 * what order. Small logging components write the node's name and the event into one shared log,
 * which a test takes and thereby empties after each gesture. One test lets handlers destroy, hide
 * or move their own node in the middle of a tap, and the last reads the touch state directly
 * instead of the log.
 */
#include "fixtures/ui_test.h"

namespace {

using testing::ElementsAre;

// One log for all nodes, so that the order of events between different nodes can be checked as
// well.
PerRun<std::vector<std::string>> sPointerLog;

class PointerLogger : public Component {
protected:
    void Note(const std::string& what) { sPointerLog->push_back(GetNode().Name() + " " + what); }
};

class ClickLogger : public PointerLogger, public IPointerDownHandler, public IPointerUpHandler, public IClickHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

// Handles no press or click, so on a node with this alone those events pass on to whichever node
// does handle them.
class DragLogger : public PointerLogger, public IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class HoverLogger : public PointerLogger, public Engine::IHoverHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

class PointerTest : public Testing::UiTest {
protected:
    // All three images are centred on KMiddle. Along x the icon spans 515 to 565, inner 390 to 690
    // and outer 140 to 940; the distances in the tests follow from these edges.
    PointerTest() {
        ShowXml(R"(<Image name="outer" size="800 800"><Image name="inner" size="300 300">
                       <Image name="icon" size="50 50"/></Image></Image>)");
    }
    static std::vector<std::string> TakeLog() { return std::exchange(*sPointerLog, {}); }
    // The press lands on the icon, which has no logger in these tests, so events go to the nearest
    // ancestor that handles them.
    void DragBy(Vec2 way) { Drag(KMiddle, KMiddle + way, 0); }

    static constexpr Vec2 KMiddle{540, 960};
};

TEST_F(PointerTest, WithoutADragHandlerAReleaseOverThePressedNodeIsAClick) {
    Find("inner")->Add<ClickLogger>();
    Find("outer")->Add<ClickLogger>();
    // Ends at x 640, still within inner, so the release makes a click.
    DragBy({100, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("inner down", "inner up", "inner click"));
    // Ends at x 840, outside inner but over outer. The release still goes to the pressed node,
    // without a click, and outer hears nothing.
    DragBy({300, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("inner down", "inner up"));

    // A disabled handler is passed over as if it were not there, and the next ancestor takes the
    // whole tap.
    Find<ClickLogger>("inner")->SetEnabled(false);
    Tap("icon");
    EXPECT_THAT(TakeLog(), ElementsAre("outer down", "outer up", "outer click"));
}

TEST_F(PointerTest, ADragPastTheThresholdCancelsOnlyAnotherNodesClick) {
    Find("inner")->Add<ClickLogger>();
    Find("outer")->Add<DragLogger>();
    Input::SetDragThreshold(15);
    DragBy({14, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("inner down", "inner up", "inner click"));
    // Moving by exactly the threshold already starts a drag. It belongs to outer, so inner gets
    // its release but no click.
    DragBy({15, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("inner down", "outer begin", "outer drag", "inner up", "outer end"));

    // Now the node that drags is the one that was pressed, so its click survives, and its own drag
    // handler is found before that of outer.
    Find("inner")->Add<DragLogger>();
    DragBy({15, 0});
    EXPECT_THAT(TakeLog(),
                ElementsAre("inner down", "inner begin", "inner drag", "inner up", "inner click", "inner end"));
}

TEST_F(PointerTest, ADragStaysWithItsNodeWhenThatIsHiddenAndEndsWhenItIsDestroyed) {
    const Ref<Node> inner = Find("inner");
    inner->Add<DragLogger>();
    Find("outer")->Add<DragLogger>();
    Press(KMiddle);
    MoveTo({540, 1000});
    inner->SetActive(false);
    // Far outside the box of inner, which ends at y 1110, and inner is hidden too: the drag is
    // still bound to it.
    MoveTo({540, 1300});
    // From here on nothing is logged: the destroyed node gets no end, and outer does not inherit
    // the rest of the drag.
    inner->DestroyAtOnce();
    MoveTo({540, 1320});
    Release();
    EXPECT_THAT(TakeLog(), ElementsAre("inner begin", "inner drag", "inner drag"));
}

// A real tap whose own handlers pull the ground away, at each moment of it. The sanitizers are the judge of the memory.
class SelfRemover : public Component, public IPointerDownHandler, public IPointerUpHandler, public IClickHandler {
public:
    std::string mMoment;
    std::function<void(Node&)> mBlow;

private:
    void Strike(std::string_view now) {
        if (now != mMoment || !mBlow) return;
        // Logged first, as the node may be gone once the blow has struck.
        sPointerLog->push_back(GetNode().Name() + " " + mMoment);
        // Emptying the member first makes the blow strike only once. It also moves the function
        // into a temporary, which lives on until the call returns even if the blow destroys this
        // component and its members.
        std::exchange(mBlow, {})(GetNode());
    }
    void OnPointerDown(const PointerEvent&) override { Strike("down"); }
    void OnPointerUp(const PointerEvent&) override { Strike("up"); }
    void OnPointerClick(const PointerEvent&) override { Strike("click"); }
};

TEST_F(PointerTest, AHandlerMayDestroyHideOrMoveItsOwnNodeDuringATap) {
    const Ref<Node> elsewhere = Find("outer");
    const std::function<void(Node&)> blows[] = {
        [](Node& node) { node.DestroyAtOnce(); },
        [](Node& node) { node.Destroy(); },
        [](Node& node) { node.Parent()->DestroyAtOnce(); },
        [](Node& node) { node.SetActive(false); },
        [&](Node& node) { node.SetParent(elsewhere, Engine::TKeep::EWorld); },
        [&](Node& node) { node.SetParent(elsewhere, Engine::TKeep::ELocal); },
        [](Node& node) { node.Get<SelfRemover>()->DestroyComponent(); },
    };
    // Each of the three moments meets each of the seven blows, so 21 taps are struck.
    for (const std::string moment : {"down", "up", "click"}) {
        for (const auto& blow : blows) {
            SCOPED_TRACE(moment);
            const Ref<Node> shown = ShowXml(R"(<Node size="600 600"><Image name="pad" size="200 200">
                                                   <Button/><Image name="knob" size="50 50"/></Image></Node>)");
            const Ref<SelfRemover> remover = Find("pad")->Add<SelfRemover>();
            remover->mMoment = moment;
            remover->mBlow = blow;
            int clicks = 0;
            Find<Engine::Button>("pad")->mOnClick.Add(remover.Get(), [&] { ++clicks; });
            Tap(KMiddle);
            Frame();
            // Exactly one entry shows that the moment did reach the pad and that the blow struck
            // once.
            EXPECT_THAT(TakeLog(), ElementsAre("pad " + moment));
            // The blow may come before the button is told of the click, so none is as good as one,
            // but never two.
            EXPECT_LE(clicks, 1);
            // Whatever is left under the pointer takes the next tap as usual.
            Tap(KMiddle);
            Frame();
            // Empty already where the blow destroyed the parent.
            if (shown) shown->DestroyAtOnce();
            Frame();
        }
    }
}

TEST_F(PointerTest, EnterAndExitReachAncestorsOnce) {
    Find("inner")->Add<HoverLogger>();
    Find("outer")->Add<HoverLogger>();
    // In turn over the icon, over inner beside the icon, over outer alone, and over nothing.
    // Leaving the icon for inner must not log an exit, as the pointer is still within inner.
    for (const float x : {540.0f, 640.0f, 800.0f, 1000.0f}) MoveTo({x, 960});
    EXPECT_THAT(TakeLog(), ElementsAre("inner enter", "outer enter", "inner exit", "outer exit"));
}

TEST_F(PointerTest, TouchZeroGivesTheMovementOfEachFrame) {
    MoveTo({100, 100});
    EXPECT_EQ(Input::TouchCount(), 0);
    Press(KMiddle);
    // The jump from (100, 100) to the place of the press does not count as movement of the touch.
    EXPECT_EQ(Input::GetTouch().delta, Vec2(0));
    // Both moves fall into one frame and add up: from 540 to 570 and from 960 to 965 gives (30,
    // 5).
    Input::FeedPointerMove({550, 960});
    Input::FeedPointerMove({570, 965});
    Frame();
    EXPECT_EQ(Input::GetTouch().delta, Vec2(30, 5));
    Frame();
    EXPECT_EQ(Input::GetTouch().phase, Engine::TTouchPhase::EStationary);
    Release();
    // The touch is still counted after its release, so that the frame can see it end, and is gone
    // with the next.
    EXPECT_EQ(Input::TouchCount(), 1);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace

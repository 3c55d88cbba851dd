#include "fixtures/ui_test.h"

namespace {

using testing::ElementsAre;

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
    PointerTest() {
        ShowXml(R"(<Image name="outer" size="800 800"><Image name="inner" size="300 300">
                       <Image name="icon" size="50 50"/></Image></Image>)");
    }
    static std::vector<std::string> TakeLog() { return std::exchange(*sPointerLog, {}); }
    void DragBy(Vec2 way) { Drag(KMiddle, KMiddle + way, 0); }

    static constexpr Vec2 KMiddle{540, 960};
};

TEST_F(PointerTest, WithoutADragHandlerAReleaseOverThePressedNodeIsAClick) {
    Find("inner")->Add<ClickLogger>();
    Find("outer")->Add<ClickLogger>();
    DragBy({100, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("inner down", "inner up", "inner click"));
    DragBy({300, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("inner down", "inner up"));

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
    DragBy({15, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("inner down", "outer begin", "outer drag", "inner up", "outer end"));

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
    MoveTo({540, 1300});
    inner->DestroyAtOnce();
    MoveTo({540, 1320});
    Release();
    EXPECT_THAT(TakeLog(), ElementsAre("inner begin", "inner drag", "inner drag"));
}

TEST_F(PointerTest, EnterAndExitReachAncestorsOnce) {
    Find("inner")->Add<HoverLogger>();
    Find("outer")->Add<HoverLogger>();
    for (const float x : {540.0f, 640.0f, 800.0f, 1000.0f}) MoveTo({x, 960});
    EXPECT_THAT(TakeLog(), ElementsAre("inner enter", "outer enter", "inner exit", "outer exit"));
}

TEST_F(PointerTest, TouchZeroGivesTheMovementOfEachFrame) {
    MoveTo({100, 100});
    EXPECT_EQ(Input::TouchCount(), 0);
    Press(KMiddle);
    EXPECT_EQ(Input::GetTouch().delta, Vec2(0));
    Input::FeedPointerMove({550, 960});
    Input::FeedPointerMove({570, 965});
    Frame();
    EXPECT_EQ(Input::GetTouch().delta, Vec2(30, 5));
    Frame();
    EXPECT_EQ(Input::GetTouch().phase, Engine::TTouchPhase::EStationary);
    Release();
    EXPECT_EQ(Input::TouchCount(), 1);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace

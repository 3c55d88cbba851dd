#include "engine/graphics/renderer/renderer.h"
#include "engine/platform/window.h"
#include "measure.h"
#include "ui/lists/recycling_list.h"

namespace Bench {
namespace {

class BenchLine final : public Component, public IScrollCell {
public:
    void ListFields(Fields& fields) override { fields.Required(NAMED(mLabels)); }
    void ScrollCellIndex(int index) override {
        for (const Ref<Text>& label : mLabels) label->SetText("Card " + std::to_string(index % 100));
    }

private:
    std::vector<Ref<Text>> mLabels;
};
REGISTER_COMPONENT(BenchLine);

// Both lists take turns on the screen and are wheeled on by a whole line a frame, so that every frame recycles one.
Comparison CompareLongWithShortList(bool isDrawn) {
    constexpr float KNotchesPerLine = 1.5f;
    constexpr int KRounds = 81;  // The short list must not reach its end.
    Engine::Application application({.isHeadless = !isDrawn});
    application.GetWorld().LoadScene("Lists");
    const Ref<Node> canvas = Node::FindInScene("Canvas");
    canvas->Find("Long")->Get<RecyclingList>()->RefillCells(5'000);
    canvas->Find("Short")->Get<RecyclingList>()->RefillCells(0);
    application.Capture();

    const auto scrollingFrame = [&] {
        Input::FeedPointerMove(Screen::Bounds().Center());
        Input::FeedWheel(-KNotchesPerLine);
        // Both are drawn whole, as if they differed all over: the short list may have nothing to move.
        if (isDrawn) application.GetWindow().GetRenderer().ForgetPicture();
        isDrawn ? RunFrame(application) : application.Step();
    };
    const auto switchLists = [&] {
        for (const Ref<Node>& list : canvas->Children()) list->SetActive(!list->IsActive());
        Engine::RunLayoutPass();
    };
    return Compare(scrollingFrame, scrollingFrame, KRounds, switchLists);
}

MEASURE(LongList) {
    Report("scrolling frame with 10,000 lines, against 100", CompareLongWithShortList(true), 1.2);
    Report("the same without drawing", CompareLongWithShortList(false), 1.2);
}

}  // namespace
}  // namespace Bench

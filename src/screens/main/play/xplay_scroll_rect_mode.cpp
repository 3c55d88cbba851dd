#include <vector>

#include "engine/engine.h"
#include "screens/main/play/sway.h"

namespace {

// Gives the mode list its depth: a background and a layer of drifting clouds that scroll along at their own pace. It
// lies inside the list, so the list's drags come here first.
class XPlayScrollRectMode final : public Component, public IDragHandler {
public:
    void ListFields(Fields& fields) override {
        fields.Required(NAMED(mScrollRectBg, mScrollRectCloud, mScrollRectMode, mListCloudLift, mListCloudRight));
    }

private:
    static constexpr float KCloudDrift = 900;
    static constexpr float KLeftCloudTime = 50;
    static constexpr float KRightCloudTime = 60;

    void OnCreated() override { CloudAni(); }

    void CloudAni() {
        for (size_t index = 0; index < mListCloudLift.size(); ++index) {
            Sway(*mListCloudLift[index], KCloudDrift, KLeftCloudTime);
            Sway(*mListCloudRight.at(index), -KCloudDrift, KRightCloudTime);
        }
    }

    bool IsAtAnEnd() const {
        const float position = mScrollRectMode->VerticalNormalizedPosition();
        return position <= 0 || position >= 1;
    }

    void OnTick() override {
        if (IsAtAnEnd()) return;
        mScrollRectBg->SetVerticalNormalizedPosition(mScrollRectMode->VerticalNormalizedPosition());
        mScrollRectCloud->SetVerticalNormalizedPosition(mScrollRectMode->VerticalNormalizedPosition());
    }

    void OnBeginDrag(const PointerEvent& event) override { Forward(&ScrollView::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Forward(&ScrollView::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Forward(&ScrollView::OnEndDrag, event); }

    // Past an end there is no position to copy, so the layers are pulled along by the drag itself.
    void Forward(void (ScrollView::*step)(const PointerEvent&), const PointerEvent& event) {
        if (IsAtAnEnd()) {
            (*mScrollRectBg.*step)(event);
            (*mScrollRectCloud.*step)(event);
        }
        (*mScrollRectMode.*step)(event);
    }

    Ref<ScrollView> mScrollRectBg;
    Ref<ScrollView> mScrollRectCloud;
    Ref<ScrollView> mScrollRectMode;
    std::vector<Ref<Node>> mListCloudLift;
    std::vector<Ref<Node>> mListCloudRight;
};

}  // namespace

REGISTER_COMPONENT(XPlayScrollRectMode);

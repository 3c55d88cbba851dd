#pragma once

#include "engine/engine.h"
#include "player/record.h"
#include "ui/widgets/newbie_rect.h"

// One pack on the store page; a tap opens its details. A timed pack shows its name and its time left by turns.
class XPackItem final : public Component {
public:
    // The table row of a pack that the server has granted, at its present tier.
    static int32_t PackIdOf(const Msg::ChestItem& chest);

    // As a timed pack, as a base pack, and as a leader, whose look is its layout's alone.
    void Refresh(ChestItemPtr chest);
    void Refresh(int32_t packId);
    void RefreshChooseYourLeader(int32_t packId);

    void ListFields(Fields& fields) override;

private:
    // How long each of the two views stays.
    static constexpr float mEndOmAniCD = 2;

    void OnCreated() override;
    void OnTick() override;

    void Paint();
    void ShowNameView();
    void SwitchView();
    void OnClick();

    Ref<Button> mBtn;
    Ref<Text> mName, mPrice, mEndIn;
    Ref<Image> mCoinIcon, mPackIcon;
    // The two views: the parent of the name, and the end label.
    Ref<CanvasGroup> mCGParen, mCGEndIn;
    Ref<NewbieRectParent> mNewbieRectParent;

    int32_t mPackId = 0;
    ChestItemPtr mChestItem;
    bool mIsShowEndIn = false;
    bool mIsChooseYourLeader = false;

    // Waiting for the next switch, for this long so far.
    bool mIsEndInAni = false;
    float mEndInAniTime = 0;
    bool mIsCurShowEndIn = false;
    Tween mTweenerOne, mTweenerTwo;
};

#pragma once

#include "messages/msg.pb.h"
#include "ui/windows/base_ui_form.h"

// Asks whether the cards chosen in the sell window below are really to go.
class XSellConfirm final : public Windowing::PopUpForm {
public:
    static inline Ref<XSellConfirm> sXSellConfirm;

    // The type is EHero or EGear.
    void Refresh(Msg::TItemType type, int count, int32_t gold, int32_t dust);

    void ListFields(Fields& fields) override;

    Msg::TItemType mTItemType = Msg::EHero;

private:
    void OnCreated() override;
    void EventSell();

    Ref<Text> mName, mIntroduce1;
    // Each lies in a line of its own.
    Ref<Text> mGoldNum, mDustNum;
    Ref<Button> mBtnCancel, mBtnSell;
};

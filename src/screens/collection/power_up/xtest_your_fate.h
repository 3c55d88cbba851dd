#pragma once

#include "ui/windows/base_ui_form.h"

// A draw of a bonus percentage before a hero's power-up. No screen opens it, and the percentage is only shown.
class XTestYourFate final : public Windowing::PopUpForm {
public:
    XTestYourFate() : PopUpForm(Windowing::UIFormLucenyType::Lucency) {}

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;

    void EventDraw();
    // Feeds what the hero's power-up window has chosen.
    void EventAccept();

    Ref<Text> mPercentage;
    Ref<Button> mBtnDraw;
    Ref<Button> mBtnDrawAgain;
    Ref<Button> mBtnAccept;
};

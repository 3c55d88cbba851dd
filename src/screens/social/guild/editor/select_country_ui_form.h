#pragma once

#include "cards/card_types.h"
#include "ui/windows/base_ui_form.h"

// The country picker of the guild editor and the profile editor. A tap on a flag closes it and posts SelectCountry.
//
//     Windowing::ShowForm<SelectCountryUIForm>()->Refresh(TPosition::ECreateGuild);
class SelectCountryUIForm final : public Windowing::DialogForm {
public:
    static inline Ref<SelectCountryUIForm> sSelectCountryUIForm;

    void Refresh(TPosition opener) { mTPosition = opener; }

    void ListFields(Fields& fields) override;

    // ECreateGuild or EEditProfile.
    TPosition mTPosition = TPosition::ENone;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    Ref<Button> mCloseBtn;
    // The content of the list.
    Ref<Node> mLayout;
};

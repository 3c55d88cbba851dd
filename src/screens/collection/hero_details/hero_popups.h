#pragma once

#include "cards/hero_back.h"
#include "ui/windows/base_ui_form.h"

// Explains a hero's element and skills, as the back of its card does.
class XHeroSkill final : public Windowing::DialogForm, public HeroBack {
public:
    static inline Ref<XHeroSkill> sXHeroSkill;

    void Refresh(const ItemPtr& hero);
    void EventClose() { CloseUIForm(); }

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;

    Ref<Text> mName;
    Ref<Button> mBtnClose;
};

// A large card. It is told of no hero, and shows what its layout holds.
class XBigCard final : public Windowing::PopUpForm {
public:
    static inline Ref<XBigCard> sXBigCard;

    XBigCard() : PopUpForm(Windowing::UIFormLucenyType::Lucency) {}

    void ListFields(Fields& fields) override { fields.Required(NAMED(mBtnBack)); }

private:
    void OnCreated() override;

    Ref<Button> mBtnBack;
};

#pragma once

#include "ui/windows/base_ui_form.h"

// A pop-up that sells a larger hero pack. After each purchase it opens again, with the new size.
class PackSizeForm : public Windowing::DialogForm {
public:
    void ListFields(Fields& fields) override { fields.Required(NAMED(mBtnIncrease)); }

protected:
    // Overrides call this.
    void OnCreated() override;

private:
    void EventIncrease();
    void OnIncreased();

    Ref<Button> mBtnIncrease;
};

// The offer that the teams page makes.
class XIncreaseHeroCapacity final : public PackSizeForm {
public:
    static inline Ref<XIncreaseHeroCapacity> sXIncreaseHeroCapacity;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;

    Ref<Text> mIntroduce1;
    Ref<Button> mBtnNoThanks;
};

// What stands between a player with too many heroes and the next battle.
class XIncreaseHeroSize final : public PackSizeForm {
public:
    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnShown() override;
    void EventDispose();

    Ref<Text> mDes;
    Ref<Button> mBtnDispose;
};

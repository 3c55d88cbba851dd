#pragma once

#include "ui/windows/base_ui_form.h"

// Tells at which rank a locked relic slot opens.
class XRelicsUnlock final : public Windowing::DialogForm {
public:
    static inline Ref<XRelicsUnlock> sXRelicsUnlock;

    // For the player.
    static bool IsLocked(int slot);
    static void ShowFor(int slot);

    void Refresh(int32_t rank);

    void ListFields(Fields& fields) override { fields.Required(NAMED(mName, mDes, mBtnOk)); }

private:
    void OnCreated() override;

    Ref<Text> mName;
    Ref<Text> mDes;
    Ref<Button> mBtnOk;
};

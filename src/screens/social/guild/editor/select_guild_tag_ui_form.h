#pragma once

#include "ui/lists/recycling_list.h"
#include "ui/windows/base_ui_form.h"

// The emblem picker of the guild editor. A tap on an emblem closes it and posts SelectGuildTag.
class SelectGuildTagUIForm final : public Windowing::DialogForm {
public:
    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override { mVerticalRecyclingList->RefillCells(); }

    Ref<Button> mCloseBtn;
    Ref<RecyclingList> mVerticalRecyclingList;
};

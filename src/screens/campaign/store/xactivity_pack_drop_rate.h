#pragma once

#include <vector>

#include "screens/campaign/store/pack_contents.h"
#include "ui/windows/base_ui_form.h"

// One tier of a pack, with its price and contents.
class XActivityPackDropRateItem final : public Component {
public:
    // A tier without a row hides itself.
    void Refresh(int32_t chestId);

    void ListFields(Fields& fields) override { fields.Required(NAMED(mName, mPrice, mCoinIocn, mContents)); }

private:
    Ref<Text> mName, mPrice;
    Ref<Image> mCoinIocn;
    Ref<PackContents> mContents;
};

// The window that lists every tier of a pack's group.
class XActivityPackDropRate final : public Windowing::PopUpForm {
public:
    static inline Ref<XActivityPackDropRate> sXActivityPackDropRate;

    XActivityPackDropRate() : PopUpForm(Windowing::UIFormLucenyType::Lucency) {}

    void Refresh(int32_t packId);

    void ListFields(Fields& fields) override { fields.Required(NAMED(mName, mBtnBack, mListActivityItem, mOdds)); }

private:
    void OnCreated() override;

    Ref<Text> mName, mOdds;
    Ref<Button> mBtnBack;
    std::vector<Ref<XActivityPackDropRateItem>> mListActivityItem;
};

// A plain notice on drop rates. Nothing opens it.
class XDropRate final : public Windowing::PopUpForm {
public:
    static inline Ref<XDropRate> sXDropRate;

private:
    void OnCreated() override { sXDropRate = this; }
};

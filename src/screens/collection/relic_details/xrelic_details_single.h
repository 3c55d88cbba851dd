#pragma once

#include "cards/xitem.h"
#include "ui/windows/base_ui_form.h"

// The read-only view of one relic, which need not be owned: its card and its effect.
class XRelicDetailsSingle final : public Windowing::PageForm {
public:
    static inline Ref<XRelicDetailsSingle> sXRelicDetailsSingle;

    void RefreshInterfaceInfo(const ItemPtr& relic);

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<ScrollView> mScrollRect;
    Ref<XItem> mXItem;
    Ref<Text> mDesRelicsEffects;
    Ref<Button> mBtnBack;
};

#pragma once

#include "player/record.h"
#include "ui/windows/base_ui_form.h"

// What evolution and awakening share: a page about one hero, which one of the two details windows has opened.
class HeroGrowthForm : public Windowing::PageForm {
public:
    void ListFields(Fields& fields) override;

    ItemPtr mItem;
    // Which of the details windows is to show the result.
    bool mIsOnTheFormation = false;

protected:
    static void ShowShortage();

    // Overrides call this.
    void OnCreated() override;

    // Closes this window, and shows the changed hero in the one below.
    void OnGrown();

private:
    // It scrolls only on a display too wide to show the whole page.
    Ref<ScrollView> mScrollRect;
    Ref<Button> mBtnBack;
};

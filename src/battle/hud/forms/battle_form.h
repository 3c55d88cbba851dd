#pragma once

#include "battle/board/grid_manager.h"
#include "ui/windows/base_ui_form.h"

// A window over the battle, which keeps the board's hint out of sight. Like every window it outlives the battle.
class BattleForm : public Windowing::PopUpForm {
public:
    using PopUpForm::PopUpForm;

    // The window above has brought the hint back as it closed.
    void Redisplay() override {
        PopUpForm::Redisplay();
        ShowHint(false);
    }

protected:
    void OnShown() override { ShowHint(false); }
    void OnHidden() override { ShowHint(true); }

private:
    static void ShowHint(bool isShown) {
        if (GridManager::sInstance) GridManager::sInstance->SetGuidanceShowByScale(isShown);
    }
};

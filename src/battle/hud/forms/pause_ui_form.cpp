/*
 * Wires the two buttons of the pause form: both close it and reset the battle's pause button, and
 * the quit button then leaves the battle.
 */
#include "battle/battle_flow.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/forms/battle_form.h"

// Asks whether to go on or to quit. The battle runs on behind it.
class PauseUIForm final : public BattleForm {
public:
    void ListFields(Fields& fields) override { fields.Required(NAMED(mQuiltBattleBtn, mResumeBtn)); }

private:
    void OnCreated() override {
        mResumeBtn->mOnClick.Add(this, &PauseUIForm::Resume);
        mQuiltBattleBtn->mOnClick.Add(this, &PauseUIForm::Quit);
    }

    void Resume() {
        CloseUIForm();
        if (BattleUI::sInstance) BattleUI::sInstance->SetPauseBtnImages(false);
    }

    void Quit() {
        // Quitting takes the same path as resuming, so the form is closed before the battle is
        // left.
        Resume();
        BattleFlow::Quit();
    }

    Ref<Button> mQuiltBattleBtn;
    Ref<Button> mResumeBtn;
};

REGISTER_COMPONENT(PauseUIForm);

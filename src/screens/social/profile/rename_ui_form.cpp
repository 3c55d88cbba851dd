#include "player/xrole.h"
#include "ui/ui.h"

namespace {

// Asks a player who still has the name given at the first login for one of their own. Only a rename closes it, unless
// the server refuses one: the first rename is free, so a record that is out of date may have opened it, and a player
// who cannot pay must not be held in it. It comes again at the next entry into the main screen.
class ReNameUIForm final : public Windowing::PopUpForm {
public:
    void ListFields(Fields& fields) override { fields.Required(NAMED(mInput, mDes, mSureBtn, mCloseBtn)); }

private:
    void OnCreated() override {
        DesChange();
        mInput->mOnValueChanged.Add(this, &ReNameUIForm::DesChange);
        mSureBtn->mOnClick.Add(this, &ReNameUIForm::Confirm);
        mCloseBtn->mOnClick.Add(this, &ReNameUIForm::CloseUIForm);
        mCloseBtn->SetActive(false);
    }

    // A rename whose answer was lost shows in the next record, and another one would be paid for.
    void OnTick() override {
        const RoleInfoPtr record = XRole::instance()->RoleInfo();
        if (record && record->renametimes() > 0) CloseUIForm();
    }

    void DesChange() {
        const int left = mInput->CharacterLimit() - mInput->Length();
        mDes->SetText(Format(Obrim::Translator::Get("INPUT_NAME_DES", "max {0} characters"), left));
    }

    void Confirm() {
        if (mInput->GetText().empty()) return;
        const auto offerClose = [this](TFailure failure) {
            if (failure == TFailure::ERefused) mCloseBtn->SetActive(true);
        };
        XRole::instance()->ReqRoleRename(mInput->GetText(), {this, &ReNameUIForm::OnRenamed, offerClose});
    }

    void OnRenamed() {
        mInput->SetText("");
        AnimationEffect::ShowTips(Obrim::Translator::Get("CONGRATULATIONS", "ReName Success"));
        CloseUIForm();
    }

    Ref<TextInput> mInput;
    Ref<Text> mDes;
    Ref<Button> mSureBtn, mCloseBtn;
};

}  // namespace

REGISTER_COMPONENT(ReNameUIForm);

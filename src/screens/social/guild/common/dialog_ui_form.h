#pragma once

#include <cstdint>
#include <map>

#include "messages/msg.pb.h"
#include "ui/windows/base_ui_form.h"

enum class TDialogType { ENone, EApplyJoinClan, ESelfLeaveClan, EChangeClanTittle, EKick, EChangeLeader };

// Asks for confirmation of a guild action, and sends its request. The opener hands over these texts: the action by the
// name of its TDialogType; the keys of the title, the body, the cancel label and the confirm label; and, where the
// action needs them, the id of the guild or member and the name of the new title. A body that is no key shows as it is,
// without markup, so it may hold a player's name.
//
//     DialogUIForm::Ask({"EKick", "KICKED_OUT_GUILD", "WHETHER_KICK", "CANCLE", "CONFIRM", ToText(memberId)});
class DialogUIForm final : public Windowing::DialogForm {
public:
    using Entries = std::vector<std::string>;

    static void Ask(const Entries& entries);

    using BaseUIForm::InitUIForm;
    void InitUIForm(const Windowing::FormObject& object) override;

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;

    void Cancel();
    void Confirm();

    void ApplyToJoin();
    void Leave();
    void ChangeTitle();
    void Kick();
    void ChangeLeader();

    std::map<TDialogType, void (DialogUIForm::*)()> mDialogFuncDic;
    TDialogType mCurTDialogType = TDialogType::ENone;
    // The guild of an application, or else the member.
    int64_t mJoinClanID = 0;
    Msg::TClanTitle mNewTitle = Msg::ETitleInvalid;

    Ref<Text> mTittle, mDes, mCancleBtnText, mSureBtnText;
    Ref<Button> mCloseBtn, mCancleBtn, mSureBtn;
    Ref<TextInput> mInputField;
};

/*
 * Turns a list of texts into a confirmation window and, on consent, into one guild request.
 * InitUIForm translates the texts and keeps the action, the target id and the new title in
 * members. Confirm looks the action up in mDialogFuncDic and calls the matching method, which
 * reads those members. A new action needs an entry both in the name table and in that map.
 */
#include "screens/social/guild/common/dialog_ui_form.h"

#include "framework/text/translator.h"
#include "messages/enum_names.h"
#include "player/xrole.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(DialogUIForm);

namespace {

// The places in the opener's list.
constexpr size_t KActionEntry = 0;
// Entries 0 to 4 are read with at(), which throws when the list is too short. Entries 5 and 6 are
// optional.
constexpr size_t KTitleEntry = 1;
constexpr size_t KBodyEntry = 2;
constexpr size_t KCancelEntry = 3;
constexpr size_t KConfirmEntry = 4;
constexpr size_t KTargetEntry = 5;
constexpr size_t KNewTitleEntry = 6;

TDialogType DialogTypeNamed(const std::string& name) {
    const std::map<std::string, TDialogType> types{
        {"EApplyJoinClan", TDialogType::EApplyJoinClan},       {"ESelfLeaveClan", TDialogType::ESelfLeaveClan},
        {"EChangeClanTittle", TDialogType::EChangeClanTittle}, {"EKick", TDialogType::EKick},
        {"EChangeLeader", TDialogType::EChangeLeader},
    };
    const auto found = types.find(name);
    // An unknown name becomes ENone, which has no method in mDialogFuncDic, so confirming then
    // only closes the window.
    return found == types.end() ? TDialogType::ENone : found->second;
}

}  // namespace

void DialogUIForm::Ask(const Entries& entries) {
    Windowing::ShowForm<DialogUIForm>()->InitUIForm(entries);
}

void DialogUIForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mTittle, mDes, mCancleBtnText, mSureBtnText, mCloseBtn, mCancleBtn, mSureBtn, mInputField));
}

void DialogUIForm::OnCreated() {
    mCloseBtn->mOnClick.Add(this, &DialogUIForm::CloseUIForm);
    mCancleBtn->mOnClick.Add(this, &DialogUIForm::Cancel);
    mSureBtn->mOnClick.Add(this, &DialogUIForm::Confirm);
    mDialogFuncDic = {
        {TDialogType::EApplyJoinClan, &DialogUIForm::ApplyToJoin},
        {TDialogType::ESelfLeaveClan, &DialogUIForm::Leave},
        {TDialogType::EChangeClanTittle, &DialogUIForm::ChangeTitle},
        {TDialogType::EKick, &DialogUIForm::Kick},
        {TDialogType::EChangeLeader, &DialogUIForm::ChangeLeader},
    };
}

void DialogUIForm::InitUIForm(const Windowing::FormObject& object) {
    const auto& entries = std::get<Entries>(object);
    mCurTDialogType = DialogTypeNamed(entries.at(KActionEntry));
    mInputField->SetActive(mCurTDialogType == TDialogType::EApplyJoinClan);
    mTittle->SetText(LM::Get(entries.at(KTitleEntry)));
    // A lookup would expand what looks like a key inside a player's name.
    const std::string& body = entries.at(KBodyEntry);
    mDes->SetText(Obrim::Translator::Instance().GetLanguageRecord(body) ? LM::Get(body) : body);
    mCancleBtnText->SetText(LM::Get(entries.at(KCancelEntry)));
    mSureBtnText->SetText(LM::Get(entries.at(KConfirmEntry)));
    // A list of six texts, as for EKick, passes this test but not the next, so it sets the id and
    // leaves mNewTitle as it was. The text must be a number, or stoll throws.
    if (entries.size() > KTargetEntry) mJoinClanID = std::stoll(entries[KTargetEntry]);
    if (entries.size() > KNewTitleEntry) {
        // A name that matches no title gives ETitleInvalid.
        mNewTitle = Messages::FromTextName<Msg::TClanTitle>(entries[KNewTitleEntry]).value_or(Msg::ETitleInvalid);
    }
}

void DialogUIForm::Cancel() {
    CloseUIForm();
    mInputField->SetText("");
    if (mCurTDialogType != TDialogType::EApplyJoinClan) return;
    // Posted on cancelling too, so a listener cannot take this notification as proof that an
    // application was sent. The close button posts nothing.
    UINotificationCenter::Instance().PostNotification(NotificationMsg::ApplyToJoin);
}

void DialogUIForm::Confirm() {
    // The window closes before the action runs, and ApplyToJoin still reads the input field
    // afterwards. Closing must therefore not clear that text.
    CloseUIForm();
    const auto action = mDialogFuncDic.find(mCurTDialogType);
    if (action != mDialogFuncDic.end()) (this->*action->second)();
}

void DialogUIForm::ApplyToJoin() {
    // An empty input is replaced by the translated standard message.
    const std::string message = mInputField->GetText().empty() ? LM::Get("WANT_JOIN") : mInputField->GetText();
    const auto announce = [] { UINotificationCenter::Instance().PostNotification(NotificationMsg::ApplyToJoin); };
    XRole::instance()->ReqClanApplyToJoin(mJoinClanID, message, announce);
}

void DialogUIForm::Leave() {
    const auto announce = [] {
        UINotificationCenter::Instance().PostNotification(NotificationMsg::OnClanChangeToNull);
    };
    // The guild is the player's own, taken from XRole, so this action needs no target entry.
    XRole::instance()->ReqClanLeave(XRole::instance()->ClanID(), announce);
}

void DialogUIForm::ChangeTitle() {
    XRole::instance()->ReqClanChangeTitle(mJoinClanID, mNewTitle);
}

void DialogUIForm::Kick() {
    XRole::instance()->ReqClanKick(mJoinClanID);
}

void DialogUIForm::ChangeLeader() {
    XRole::instance()->ReqClanChangeLeader(mJoinClanID);
}

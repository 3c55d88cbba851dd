/*
 * Collects a player id, a gem count and a mail from four text fields, and sends them as one
 * request through XRole. All fields are cleared each time the window is shown, so nothing typed
 * for one player carries over to the next. Sending checks the two numeric fields first, and
 * returns with a tip and no request if either fails.
 */
#include "app/console/xgame_manager.h"

#include <charconv>
#include <optional>

#include "player/xrole.h"
#include "ui/ui.h"

namespace {

// None unless the whole text is a number that fits.
template <class Number>
std::optional<Number> TypedNumber(const TextInput& input) {
    const std::string& text = input.GetText();
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12a"
    // yields 12 but stops one short and is refused. Empty text, a leading space or plus sign, and
    // 3000000000 for an int32_t all come back as errors.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(XGameManager);

void XGameManager::ListFields(Fields& fields) {
    DialogForm::ListFields(fields);
    fields.Required(NAMED(mPlayerId, mGemNum, mMailTitle, mMailText, mBtnSend));
}

void XGameManager::OnCreated() {
    sXGameManager = this;
    mBtnSend->mOnClick.Add(this, &XGameManager::EventSend);
}

void XGameManager::OnShown() {
    ResetInterface();
    DialogForm::OnShown();
}

void XGameManager::ResetInterface() {
    for (const Ref<TextInput>& input : {mPlayerId, mGemNum, mMailTitle, mMailText}) input->SetText("");
}

void XGameManager::EventSend() {
    if (mPlayerId->GetText().empty() || mGemNum->GetText().empty()) {
        AnimationEffect::ShowTips("用户id和钻石数不能为空");
        return;
    }
    const auto playerId = TypedNumber<int64_t>(*mPlayerId);
    const auto gems = TypedNumber<int32_t>(*mGemNum);
    if (!playerId || !gems) {
        AnimationEffect::ShowTips(LM::Get("ADMIN_NOT_A_NUMBER"));
        return;
    }

    Msg::AdminAddGemsR request;
    request.set_destplayerid(*playerId);
    request.set_gem(*gems);
    request.set_mailtitle(mMailTitle->GetText());
    request.set_maildes(mMailText->GetText());
    XRole::instance()->ReqAdminAddGems(request, [] { AnimationEffect::ShowTips("邮件发送成功"); });
}

/*
 * Sells pack space from two pop-ups that share one purchase path. The button sends the request,
 * and the reply updates the teams page, closes the form and opens it again after 0.2 seconds. Both
 * forms write their text in OnShown, so the reopened form reads the new size from the role's
 * record.
 */
#include "screens/main/popups/pack_size_forms.h"

#include "player/xrole.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/teams/xteams.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XIncreaseHeroCapacity);
REGISTER_COMPONENT(XIncreaseHeroSize);

namespace {

constexpr float KReopenSeconds = 0.2f;

int32_t PackSize() {
    return XRole::instance()->RoleInfo()->cardpacksize();
}

}  // namespace

void PackSizeForm::OnCreated() {
    mBtnIncrease->mOnClick.Add(this, &PackSizeForm::EventIncrease);
}

void PackSizeForm::EventIncrease() {
    XRole::instance()->ReqAddCardPackSize({this, &PackSizeForm::OnIncreased});
}

void PackSizeForm::OnIncreased() {
    // Runs for both forms, so the teams page must exist even when the offer was not made there.
    XTeams::sXTeams->RefreshCardPackSize();
    CloseUIForm();
    // ClassName() lets this shared code reopen whichever of the two forms made the sale.
    Timer::After(KReopenSeconds, this, [this] { OpenUIForm(ClassName()); });
}

void XIncreaseHeroCapacity::ListFields(Fields& fields) {
    PackSizeForm::ListFields(fields);
    fields.Required(NAMED(mIntroduce1, mBtnNoThanks));
}

void XIncreaseHeroCapacity::OnCreated() {
    PackSizeForm::OnCreated();
    sXIncreaseHeroCapacity = this;
    mBtnNoThanks->mOnClick.Add(this, &XIncreaseHeroCapacity::CloseUIForm);
}

void XIncreaseHeroCapacity::OnShown() {
    PackSizeForm::OnShown();
    mIntroduce1->SetText(LM::Format("YOU_CURRENTLY_HAVE", PackSize()));
}

void XIncreaseHeroSize::ListFields(Fields& fields) {
    PackSizeForm::ListFields(fields);
    fields.Required(NAMED(mDes, mBtnDispose));
}

void XIncreaseHeroSize::OnCreated() {
    PackSizeForm::OnCreated();
    mBtnDispose->mOnClick.Add(this, &XIncreaseHeroSize::EventDispose);
}

void XIncreaseHeroSize::OnShown() {
    PackSizeForm::OnShown();
    // The number of heroes comes first and the pack size second; the translated text has to number
    // its placeholders in that order.
    mDes->SetText(LM::Format("HERO_MAX_PROMPT", Dravel::sDravel->mListPackageHeroCard.size(), PackSize()));
}

void XIncreaseHeroSize::EventDispose() {
    // Unlike OpenFunctionByIndex, ResetInterface also refreshes the tab highlights.
    XMenu::sXMenu->ResetInterface(XMenu::CARDS);
    CloseUIForm();
}

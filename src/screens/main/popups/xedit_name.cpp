/*
 * Renames the current team for whichever screen opened the dialog. Refresh stores the opener's
 * type and shows the present name as the placeholder. OK sends the typed text and closes the
 * dialog at once, while the opener's label changes only with the reply.
 */
#include "screens/main/popups/xedit_name.h"

#include "framework/text/format.h"
#include "player/xrole.h"
#include "screens/main/teams/xteams.h"

REGISTER_COMPONENT(XEditName);

void XEditName::ListFields(Fields& fields) {
    fields.Required(NAMED(mInputField, mPlaceholder, mBtnOk, mBtnCancel));
}

void XEditName::OnCreated() {
    sXEditName = this;
    mBtnOk->mOnClick.Add(this, &XEditName::EventOk);
    mBtnCancel->mOnClick.Add(this, &XEditName::CloseUIForm);
    mInputField->mOnValueChanged.Add(this, [this](const std::string& text) { mPlaceholder->SetActive(text.empty()); });
}

void XEditName::Refresh(Msg::TItemType type, const std::string& name) {
    mTItemType = type;
    mPlaceholder->SetText(ToUpper(name));
}

void XEditName::EventOk() {
    const std::string name = mInputField->GetText();
    // The name is captured by value because the reply comes after this method has returned. The
    // server gets the text as typed; only the label is put in capitals.
    const auto showName = [this, name] { OpenersLabel().SetText(ToUpper(name)); };
    XRole::instance()->ReqChangeFormationName(XRole::sCurFormationIndex, name, {this, showName});
    CloseUIForm();
}

Text& XEditName::OpenersLabel() const {
    const XTeams& page = *XTeams::sXTeams;
    switch (mTItemType) {
        case Msg::EHero: return *page.mXEditHeroes->mTeamName;
        case Msg::EGear: return *page.mXEditRelics->mTeamName;
        default: return *page.mTeamName;
    }
}

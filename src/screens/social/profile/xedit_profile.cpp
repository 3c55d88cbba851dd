/*
 * Loads the player's record into the form, lets each choice be changed locally, and sends country,
 * bio and invitation setting in one request. The country and the setting are held in members,
 * while the bio is read from its input when saving. OnCreated only connects the events, so Refresh
 * has to follow each showing to replace what an earlier visit left.
 */
#include "screens/social/profile/xedit_profile.h"

#include <array>

#include "data/x_consts.h"
#include "player/xrole.h"
#include "screens/social/guild/editor/select_country_ui_form.h"
#include "screens/social/profile/country.h"
#include "screens/social/profile/xplayer_profile.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XEditProfile);

using Obrim::Translator;

void XEditProfile::ListFields(Fields& fields) {
    fields.Required(NAMED(mIntroduceOneself, mCharactersLeft, mRedX, mBtnEditFlag, mFlagIcon, mFlagName));
    fields.Required(NAMED(mBtnLeft, mBtnRight, mInvitation, mBtnBack, mBtnCancel, mBtnSaveChanges));
}

void XEditProfile::OnCreated() {
    sXEditProfile = this;
    mBtnBack->mOnClick.Add(this, &XEditProfile::EventBack);
    mBtnCancel->mOnClick.Add(this, &XEditProfile::EventBack);
    mIntroduceOneself->mOnValueChanged.Add(this, &XEditProfile::EventOnValueChange);
    mBtnEditFlag->mOnClick.Add(this, &XEditProfile::EventEditFlag);
    mBtnLeft->mOnClick.Add(this, &XEditProfile::EventLeft);
    mBtnRight->mOnClick.Add(this, &XEditProfile::EventRight);
    mBtnSaveChanges->mOnClick.Add(this, &XEditProfile::EventSaveChanges);
}

void XEditProfile::Refresh() {
    const RoleInfoPtr record = XRole::instance()->RoleInfo();
    // An index of 0 or less means that no country has been chosen. The 0 kept in mCurNationIndex
    // then blocks saving until RefreshFlag sets one.
    if (record->nationindex() > 0) {
        RefreshFlag(record->nationindex());
    } else {
        mCurNationIndex = 0;
        mFlagIcon->SetActive(false);
        mFlagName->SetText(Translator::Get("CHOOSE_LOCATION", "CHOOSE LOCATION"));
    }
    mIntroduceOneself->SetText(record->intro());
    // Counts the loaded bio at once, without relying on SetText to raise the change event.
    EventOnValueChange();
    ChooseInvitation(record->canbeinvitebyclan() != 0 ? 1 : 0);
}

void XEditProfile::RefreshFlag(int32_t nationId) {
    mCurNationIndex = nationId;
    mFlagIcon->SetActive(true);
    ShowCountry(nationId, *mFlagIcon, *mFlagName);
}

void XEditProfile::ChooseInvitation(int index) {
    // The index must be 0 or 1. It picks both the translation key and its English fallback, and
    // KKeys.at throws for anything else.
    constexpr std::array KKeys{"NO_GUILD_INVITES", "GUILD_INVITES_OK"};
    mCurSelectedIndex = index;
    mInvitation->SetText(Translator::Get(KKeys.at(index), XConsts::InvitationType.at(index)));
}

void XEditProfile::EventOnValueChange() {
    constexpr Color KWarningRed{1, 0.42f, 0.38f, 1};
    // With 118 characters typed, 2 are left and the plural text shows. 119 and 120 leave 1 and 0,
    // which share the singular text. 121 gives -1, which turns on the red mark and states the
    // limit instead of a count.
    const int left = KMaxBioLength - mIntroduceOneself->Length();
    const bool isTooLong = left < 0;
    mRedX->SetActive(isTooLong);
    mCharactersLeft->SetColor(isTooLong ? KWarningRed : Colors::KWhite);
    if (isTooLong) {
        mCharactersLeft->SetText(Format(Translator::Get("MAX_CHARACTERSFMT", "max {0} characters"), KMaxBioLength));
    } else if (left <= 1) {
        mCharactersLeft->SetText(Format(Translator::Get("CHARACTERS_LEFTFMT", "{0} character left"), left));
    } else {
        mCharactersLeft->SetText(Format(Translator::Get("CHARACTERS_S_LEFTFMT", "{0} characters left"), left));
    }
}

void XEditProfile::EventEditFlag() {
    Windowing::ShowForm<SelectCountryUIForm>()->Refresh(TPosition::EEditProfile);
}

void XEditProfile::EventSaveChanges() {
    // Ends without a toast: the red counter already marks a long bio, and the location prompt a
    // missing country.
    if (mIntroduceOneself->Length() > KMaxBioLength || mCurNationIndex == 0) return;
    // The window stays open until this runs. It repaints the profile from the player's record, not
    // from the inputs, and needs XPlayerProfile to have been created, since that sets
    // sXPlayerProfile.
    const auto showSaved = [this] {
        CloseUIForm();
        XPlayerProfile::sXPlayerProfile->RefreshInfo(*XRole::instance()->RoleInfo());
    };
    XRole::instance()->ReqChangeRoleInfo(mCurNationIndex, mIntroduceOneself->GetText(), mCurSelectedIndex,
                                         {this, showSaved});
}

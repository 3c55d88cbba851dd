/*
 * Adds to the shared two-tap editor a way over to the relic editor, a button for the hero sort
 * window and a card counter.
 */
#include "screens/main/editors/xedit_heroes.h"

#include "cards/card_painting.h"
#include "screens/main/teams/card_windows.h"
#include "screens/main/teams/xteams.h"

REGISTER_COMPONENT(XEditHeroes);

void XEditHeroes::ListFields(Fields& fields) {
    FormationEditor::ListFields(fields);
    fields.Required(NAMED(mCardNum, mSortIcon, mBtnEditRelics, mBtnSort));
}

void XEditHeroes::OnFirstFrame() {
    FormationEditor::OnFirstFrame();
    mBtnEditRelics->mOnClick.Add(this, &XEditHeroes::OpenEditRelicsInterface);
    mBtnSort->mOnClick.Add(this, &XEditHeroes::EventSort);
}

void XEditHeroes::RefreshCardCount() {
    // The label's text and colour are copied from the teams page, so that page must have refreshed
    // its own label before this runs.
    const XTeams& page = *XTeams::sXTeams;
    mCardNum->SetText(page.mTatleCardNum->GetText());
    mCardNum->SetColor(page.mTatleCardNum->GetColor());
    mSortIcon->SetSprite(General::GetSortIcon(page.mIsSort));
}

void XEditHeroes::OpenEditRelicsInterface() {
    SwitchTo(*XTeams::sXTeams->mXEditRelics);
}

void XEditHeroes::EventSort() {
    CardWindows::OpenHeroSort(true);
}

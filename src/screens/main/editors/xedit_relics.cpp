/*
 * Adds to the shared editor the relic count, the notice for an empty collection and the way over
 * to the hero editor.
 */
#include "screens/main/editors/xedit_relics.h"

#include "framework/text/format.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/teams/xteams.h"

REGISTER_COMPONENT(XEditRelics);

void XEditRelics::ListFields(Fields& fields) {
    FormationEditor::ListFields(fields);
    fields.Required(NAMED(mRelicsCardNum, mNoRelics, mBtnEditHeroes));
}

void XEditRelics::OnFirstFrame() {
    FormationEditor::OnFirstFrame();
    mBtnEditHeroes->mOnClick.Add(this, &XEditRelics::EventEditHeroes);
}

void XEditRelics::RefreshCardCount() {
    // The hub's list decides both the label and the notice; with no relics the label reads
    // (0/300).
    const ItemList& relics = Dravel::sDravel->mListPackageRelicsCard;
    mRelicsCardNum->SetText(Format("({0}/300)", relics.size()));
    mNoRelics->SetActive(relics.empty());
}

void XEditRelics::EventEditHeroes() {
    SwitchTo(*XTeams::sXTeams->mXEditHeroes);
}

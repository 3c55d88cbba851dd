/*
 * Fills a yes-or-no window about clearing one team, for heroes or for relics. Refresh stores the
 * kind of card and words the question; EventOk later reads that kind to choose the editor and the
 * request, so Refresh has to run each time the window is shown.
 */
#include "screens/main/popups/xunequip_all_heroes.h"

#include "cards/card_painting.h"
#include "framework/text/translator.h"
#include "player/xrole.h"
#include "screens/main/teams/xteams.h"

REGISTER_COMPONENT(XUnequipAllHeroes);

void XUnequipAllHeroes::OnCreated() {
    sXUnequipAllHeroes = this;
    mBtnOk->mOnClick.Add(this, &XUnequipAllHeroes::EventOk);
    mBtnCancel->mOnClick.Add(this, &XUnequipAllHeroes::CloseUIForm);
}

void XUnequipAllHeroes::Refresh(Msg::TItemType type, const std::string& teamName) {
    using Obrim::Translator;
    mTItemType = type;
    const bool isHeroes = type == Msg::EHero;
    mName->SetText(isHeroes ? Translator::Get("UNEQUIP_ALL_HEROES", "UNEQUIP ALL HEROES")
                            : Translator::Get("UNEQUIP_ALL_RELICS", "UNEQUIP ALL RELICS"));
    // Both kinds share this text: {0} takes the kind of card and {1} the name of the team.
    const std::string question = Translator::Get(
        "UNEQUIP_ALL_HEROESFMT", "Are you sure you want to unequip all {0} on {1} This action cannot be undone.");
    mDes->SetText(Format(question, isHeroes ? "heroes" : "relics", Text::Literal(teamName)));
}

void XUnequipAllHeroes::EventOk() {
    const XTeams& page = *XTeams::sXTeams;
    // Any kind but EHero goes to the relic editor. The chosen editor's Refresh is handed to the
    // request as its handler.
    FormationEditor* editor = page.mXEditHeroes;
    if (mTItemType != Msg::EHero) editor = page.mXEditRelics;

    const FormationIds teams = General::ExtractMothedGetFormationArr(mTItemType);
    XRole::instance()->ReqChangeFormation(mTItemType, teams, {editor, &FormationEditor::Refresh});
    CloseUIForm();
}

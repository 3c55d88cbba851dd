#include "screens/main/editors/formation_editor.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "screens/common/pooled_page.h"
#include "screens/common/section_ruler.h"
#include "screens/main/menu/xmenu.h"
#include "screens/main/popups/xedit_name.h"
#include "screens/main/popups/xteam_intel.h"
#include "screens/main/popups/xunequip_all_heroes.h"
#include "screens/main/teams/team_record.h"
#include "screens/main/teams/xteams.h"
#include "ui/ui.h"

FormationEditor::FormationEditor(Msg::TItemType type, std::string pageLayout)
    : PageForm(Windowing::UIFormLucenyType::Lucency), mType(type), mPageLayout(std::move(pageLayout)) {}

void FormationEditor::ListFields(Fields& fields) {
    fields.Required(NAMED(mCarousel, mLVS, mTeamName, mPwr, mListScrollRectPoint));
    fields.Required(NAMED(mBtnBack, mBtnDetails, mBtnUnequip, mBtnEditName));
}

void FormationEditor::OnFirstFrame() {
    mBtnBack->mOnClick.Add(this, &FormationEditor::EventBack);
    mBtnDetails->mOnClick.Add(this, &FormationEditor::EventDetails);
    mBtnUnequip->mOnClick.Add(this, &FormationEditor::EventUnequip);
    mBtnEditName->mOnClick.Add(this, &FormationEditor::EventEditName);
}

// ---- Opening

bool FormationEditor::Open() {
    // The profile lies over an open editor, and leads to both.
    if (const Ref<FormationEditor> open = XTeams::sXTeams->OpenEditor()) open->SetActive(open == this);
    SetActive(true);
    // Windows stay over the login screen of a new login, where no page can be shown.
    if (!GetNode().IsActiveInHierarchy()) {
        SetActive(false);
        return false;
    }
    Refresh();
    return true;
}

// The tab bar is away for just as long as an editor is seen. The profile can lead from under one to another tab, where
// the player would be stranded without it.
void FormationEditor::OnShown() {
    XMenu::sXMenu->SetActive(false);
}

void FormationEditor::OnHidden() {
    if (XMenu::sXMenu) XMenu::sXMenu->SetActive(true);
}

void FormationEditor::Refresh() {
    mCurFormationIndex = XRole::sCurFormationIndex;
    ResetData();
    SynchronousData(mCurFormationIndex);

    const ItemList cards = XRole::instance()->GetSortedListByItemType(mType, TSortType::Power, TSortOrder::EDesc);
    mLVS->totalCount = LinesFor(cards.size());
    mLVS->RefillCells(0);
    RefreshCardCount();

    // The carousel reports its first page, which paints the name, the power and the dots.
    FillCarousel(*mCarousel, KFormationCount, mPageLayout, mCurFormationIndex);
}

void FormationEditor::ResetData() {
    ResetSelectedIndexAndId();
    mDicDicFormationUpIdSingle.clear();
    mDicFormationIndexList.clear();
}

// A team's draft begins as the saved team.
std::vector<int32_t>& FormationEditor::SynchronousData(int team) {
    return mDicDicFormationUpIdSingle.try_emplace(team, TeamRecord::Slots(*TeamRecord::At(team), mType)).first->second;
}

// ---- Pages

const std::vector<int32_t>& FormationEditor::AddDataDic(int team, SlotRow& row) {
    mDicFormationIndexList[team] = &row;
    return SynchronousData(team);
}

void FormationEditor::OnPageExchange(int page) {
    XRole::sCurFormationIndex = page;
    RefreshScrollRectPoint(page);
    // While the index is still that of the team being left, whose row shows the selection.
    ResetSavedRecord();
    mCurFormationIndex = page;
    SetTeamName();
    mLVS->RefreshCells();
    RefreshPWR();
}

void FormationEditor::SetTeamName() {
    mTeamName->SetText(ToUpper(TeamRecord::At(mCurFormationIndex)->name()));
}

// Of the saved team, not of the draft.
void FormationEditor::RefreshPWR() {
    mPwr->SetText(TeamRecord::PowerLine(General::GetElementDamagePwrHp().mPwr));
}

void FormationEditor::RefreshScrollRectPoint(int page) {
    General::RefreshPoint(mListScrollRectPoint, page);
}

// ---- Leaving, and the other buttons

void FormationEditor::SaveFormation() {
    FormationIds teams;
    for (int team = 0; team < KFormationCount; ++team) teams.push_back(SynchronousData(team));
    XRole::instance()->ReqChangeFormation(mType, teams, {XTeams::sXTeams.Get(), &XTeams::RefreshTeams});
}

void FormationEditor::EventBack() {
    SaveFormation();
    // The page shows the team that the editor was left on, as it was saved, until the answer comes.
    XTeams::sXTeams->RefreshCarousel();
    SetActive(false);
}

void FormationEditor::SwitchTo(FormationEditor& other) {
    SaveFormation();
    other.Open();
}

void FormationEditor::EventDetails() {
    Windowing::ShowForm<XTeamIntel>()->Refresh(true);
}

void FormationEditor::EventUnequip() {
    Windowing::ShowForm<XUnequipAllHeroes>()->Refresh(mType, TeamRecord::Current()->name());
}

void FormationEditor::EventEditName() {
    Windowing::ShowForm<XEditName>()->Refresh(mType, mTeamName->GetText());
}

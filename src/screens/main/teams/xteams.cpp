/*
 * Drives the hub pane that shows the current team over the list of heroes. Button handlers are
 * wired once on the first frame, and they open pop-ups or the hero editor. RefreshInterfaceInfo
 * does a full refresh only when the shared dirty flag is set, while the narrower refreshes can be
 * called directly and do not touch that flag. EditSlot may have to bring the pane up before it
 * opens an editor.
 */
#include "screens/main/teams/xteams.h"

#include "cards/card_painting.h"
#include "framework/util/data_dirty.h"
#include "player/xrole.h"
#include "screens/common/section_ruler.h"
#include "screens/main/hub/dravel.h"
#include "screens/main/popups/pack_size_forms.h"
#include "screens/main/popups/xedit_name.h"
#include "screens/main/popups/xteam_intel.h"
#include "screens/main/teams/card_windows.h"
#include "screens/main/teams/team_record.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XTeams);
REGISTER_COMPONENT(XTeamsScrollRect);

void XTeams::ListFields(Fields& fields) {
    fields.Required(NAMED(mLVS, mXEditHeroes, mXEditRelics, mTeamName, mTatleCardNum, mSortIcon));
    fields.Required(NAMED(mBtnEditHeroes, mBtnSort, mBtnIncrease, mBtnTeamDetails, mBtnEditName));
}

void XTeams::OnFirstFrame() {
    using Windowing::ShowForm;
    mBtnEditHeroes->mOnClick.Add(this, &XTeams::EventEditHeroes);
    mBtnSort->mOnClick.Add(this, [] { CardWindows::OpenHeroSort(false); });
    mBtnIncrease->mOnClick.Add(this, [] { ShowForm<XIncreaseHeroCapacity>(); });
    mBtnTeamDetails->mOnClick.Add(this, [] { ShowForm<XTeamIntel>()->Refresh(false); });
    mBtnEditName->mOnClick.Add(this, [this] { ShowForm<XEditName>()->Refresh(Msg::EAd, mTeamName->GetText()); });
}

void XTeams::ShowPage() {
    Windowing::UIManager::GetInstance()->CloseUIFormsOfState();
    XMenu::sXMenu->mNormal->SetActive(true);
    XMenu::sXMenu->ResetInterface(XMenu::CARDS);
    Dravel::sDravel->OpenPane(Dravel::TEAMS);
}

void XTeams::EditSlot(Msg::TItemType type, int slot, TPosition from) const {
    // The editors lie on this page, and windows that open over each other can have led away from it.
    if (from == TPosition::EPlayerProfile || !GetNode().IsActiveInHierarchy()) ShowPage();
    // Both arms need one common type: the cast makes the first arm a FormationEditor&, and the
    // second then converts to it.
    FormationEditor& editor = type == Msg::EHero ? static_cast<FormationEditor&>(*mXEditHeroes) : *mXEditRelics;
    // The slot is selected only after Open has answered true; when the editor does not open,
    // nothing is selected.
    if (editor.Open()) editor.SetSelectedItem(slot);
}

Ref<FormationEditor> XTeams::OpenEditor() const {
    if (mXEditHeroes->GetNode().IsActive()) return mXEditHeroes;
    if (mXEditRelics->GetNode().IsActive()) return mXEditRelics;
    return nullptr;
}

void XTeams::RefreshInterfaceInfo() {
    // The exchange reads and clears the flag in one step, so a second call before the next change
    // returns here. Whatever hangs on the flag must therefore be refreshed below in this same
    // pass.
    if (!std::exchange(*DataDirty::TeamDirgy, false)) return;
    RecountAndRefill(*mLVS);
    mSortIcon->SetSprite(General::GetSortIcon(mIsSort));
    RefreshTeamName();
    RefreshCardPackSize();
}

void XTeams::RefreshTeams() {
    // Only the cells are refilled, from the first line. RefreshInterfaceInfo recounts the lines as
    // well, which a change in the number of heroes needs.
    mLVS->RefillCells(RecyclingList::KFromFirstLine);
    // A block that the refill has bound is up to date, and one out of view is bound when it returns.
    RefreshTeamName();
}

void XTeams::RefreshCarousel() {
    if (mXTeamFormation) mXTeamFormation->RefreshCarousel();
    RefreshTeamName();
}

void XTeams::RefreshTeamName() {
    mTeamName->SetText(ToUpper(TeamRecord::Current()->name()));
}

void XTeams::RefreshCardPackSize() {
    const int64_t heroes = std::ssize(Dravel::sDravel->mListPackageHeroCard);
    const int32_t packSize = XRole::instance()->RoleInfo()->cardpacksize();
    const std::string count = Format("({0}/{1})", heroes, packSize);
    // A full pack still counts as within the limit: 50 heroes of 50 take the normal colour, 51 of
    // 50 turn red.
    if (heroes <= packSize) return mTatleCardNum->SetText(General::GetStringByColor(mColor, count));
    mTatleCardNum->SetText(count);
    mTatleCardNum->SetColor(Color{1, 0, 0, 1});
}

void XTeamsScrollRect::ListFields(Fields& fields) {
    fields.Required(NAMED(mRecyclingList));
    fields.Optional(NAMED(mScrollRectForCalc));
}

void XTeamsScrollRect::Forward(void (ScrollView::*step)(const PointerEvent&), const PointerEvent& event) const {
    // The step is a pointer to a ScrollView member, so one body serves begin, drag and end. Both
    // views get the same event.
    if (mScrollRectForCalc) std::invoke(step, *mScrollRectForCalc, event);
    std::invoke(step, *mRecyclingList, event);
}

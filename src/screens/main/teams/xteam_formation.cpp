/*
 * Runs the block of teams for the teams page and for the profile window. Either host fills the
 * carousel with its own kind of page; a page that comes to the centre sets the current index and
 * calls ShowCurrentTeam, which repaints dots, relics and power from that index. mViewedPlayer
 * decides whose teams are read and whether empty relic slots answer taps. OpenProfile and
 * LeaveProfile form a pair around the shared index, which paging in the profile moves.
 */
#include "screens/main/teams/xteam_formation.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "screens/common/pooled_page.h"
#include "screens/main/popups/card_pickers.h"
#include "screens/main/popups/xrelics_unlock.h"
#include "screens/main/teams/card_windows.h"
#include "screens/main/teams/team_record.h"
#include "screens/main/teams/xteams.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XTeamFormation);

void XTeamFormation::ListFields(Fields& fields) {
    fields.Required(NAMED(mCarousel, mPwr, mListScrollRectPoint));
    fields.Required(NAMED(mListRelics, mListRelicsOpenGrade, mListLockPlus, mListBtn));
}

void XTeamFormation::OnCreated() {
    // Connecting once is enough for both hosts, because the handlers read the viewed player and
    // the position only when tapped.
    AddEventRelics();
    AddEventRelicsItem();
}

void XTeamFormation::RefreshHost(TPosition host) {
    if (host == TPosition::TeamInterface) XTeams::sXTeams->RefreshTeams();
    // sProfileBlock is set by OpenProfile, so this host may be named only after a profile has been
    // opened.
    if (host == TPosition::EPlayerProfile) sProfileBlock->RefreshPlayerProfileCarousel();
}

// ---- The two hosts. A carousel that is filled reports its first page, which paints the rest of the block.

void XTeamFormation::ScrollCellIndex(int /*index*/) {
    XTeams::sXTeams->mXTeamFormation = this;
    mTPosition = TPosition::TeamInterface;
    // Connected before the carousel is filled, so that the first page reported already reaches the
    // page's team name.
    mOnTeamShown.Set(XTeams::sXTeams.Get(), &XTeams::RefreshTeamName);
    RefreshCarousel();
}

void XTeamFormation::RefreshCarousel() {
    FillCarousel(*mCarousel, KFormationCount, "teamFormationPageItem", XRole::sCurFormationIndex);
}

void XTeamFormation::OpenProfile(RoleInfoPtr viewedPlayer) {
    // One profile can replace another without the window closing.
    LeaveProfile();
    sProfileBlock = this;
    mTPosition = TPosition::EPlayerProfile;
    // Replaced only after LeaveProfile, which still needs the previous player to decide whether
    // the team is put back.
    mViewedPlayer = std::move(viewedPlayer);
    // Taken before the carousel is filled and can be paged. It also marks the profile as open for
    // LeaveProfile.
    mTeamBeforeProfile = *XRole::sCurFormationIndex;
    RefreshPlayerProfileCarousel();
}

void XTeamFormation::RefreshPlayerProfileCarousel() {
    FillCarousel(*mCarousel, KFormationCount, "playerProfilePageItem", XRole::sCurFormationIndex);
}

void XTeamFormation::LeaveProfile() {
    // Taking the value out makes a second call return at once, as does the call from the first
    // OpenProfile, so no team is put back twice.
    const std::optional<int> teamBefore = std::exchange(mTeamBeforeProfile, std::nullopt);
    if (!teamBefore) return;
    // An editor under the window stays on its team, and its buttons act on the current one.
    const Ref<XTeams> page = XTeams::sXTeams;
    // Say the profile was opened on team 2 and paged to team 4. After another player's profile, or
    // with an editor open, the index returns to 2. After the player's own without an editor it
    // stays 4, and the teams page is refilled to show that team.
    if (mViewedPlayer || (page && page->OpenEditor())) XRole::sCurFormationIndex = *teamBefore;
    if (!mViewedPlayer && page) page->RefreshCarousel();
}

// ---- The current team

void XTeamFormation::ShowCurrentTeam() {
    // The steps from here on read the current index again, so it has to be set before this method
    // is called.
    RefreshScrollRectPoint(XRole::sCurFormationIndex);
    RefreshRelics();
    RefreshPWR();
    mOnTeamShown(*TeamRecord::Current(mViewedPlayer));
}

void XTeamFormation::RefreshScrollRectPoint(int page) {
    General::RefreshPoint(mListScrollRectPoint, page);
}

void XTeamFormation::RefreshPWR() {
    const FormationPtr team = TeamRecord::Current(mViewedPlayer);
    mPwr->SetText(TeamRecord::PowerLine(General::GetElementDamagePwrHp(mViewedPlayer, *team).mPwr));
}

void XTeamFormation::RefreshRelics() {
    // The level belongs to the player whose teams are shown, so a viewed player's slots lock by
    // that player's own level.
    const int32_t level = (mViewedPlayer ? mViewedPlayer : XRole::instance()->RoleInfo())->level();
    const std::vector<int32_t> ids = TeamRecord::Slots(*TeamRecord::Current(mViewedPlayer), Msg::EGear);
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        const int32_t unlockLevel = General::mArrUnlockLevel[slot];
        // Reaching the level is enough. With an unlock level of 10, level 9 shows the lock and
        // "RANK 10", and level 10 shows the plus and "RELIC".
        const bool isLocked = level < unlockLevel;
        mListLockPlus[slot]->SetSprite(General::GetMainAtlasSprite(isLocked ? "lock" : "plus"));
        mListRelicsOpenGrade[slot]->SetText(isLocked ? "RANK " + ToText(unlockLevel) : "RELIC");

        const bool isFilled = ids[slot] != TeamRecord::KEmptySlot;
        mListRelics[slot]->SetActive(isFilled);
        // The hidden card keeps its old relic, so its active state, not its content, tells whether
        // the slot is filled. OnRelicSlotClick relies on that.
        if (!isFilled) continue;
        mListRelics[slot]->ExtractMethodRefreshRelicsInfo(TeamRecord::Card(Msg::EGear, ids[slot], mViewedPlayer));
    }
}

// ---- Taps on the relic slots

void XTeamFormation::AddEventRelics() {
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        mListBtn[slot]->mOnClick.Set(this, [this, slot] { OnRelicSlotClick(slot); });
    }
}

void XTeamFormation::AddEventRelicsItem() {
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        mListRelics[slot]->mBtn->mOnClick.Set(this, [this, slot] { OnRelicClick(slot); });
    }
}

// The lock is tested before the card, so a locked slot leads to the unlock window even if the team
// names a relic there. An open slot leads to the picker only while its card is hidden; a shown
// card has its own button, which OnRelicClick serves.
void XTeamFormation::OnRelicSlotClick(int slot) {
    if (mViewedPlayer) return;
    if (XRelicsUnlock::IsLocked(slot)) {
        XRelicsUnlock::ShowFor(slot);
    } else if (!mListRelics[slot]->GetNode().IsActive()) {
        Windowing::ShowForm<XEquipRelic>()->Refresh(slot, mTPosition);
    }
}

void XTeamFormation::OnRelicClick(int slot) {
    // mTPosition is EPlayerProfile for the player's own profile and for another's alike, so the
    // viewed player has to tell them apart.
    const TPosition host = mViewedPlayer ? TPosition::ELookOtherHeroes : mTPosition;
    CardWindows::OpenTeamRelic(mListRelics[slot]->mItem, slot, host);
}

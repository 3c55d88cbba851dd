/*
 * Paints one team's heroes and decides what a tap on them does, for three hosts. A page binds the
 * pooled row by setting its host, connecting the taps and then painting. When the page reaches the
 * centre, the row either tells the editor or makes its team the current one and has the block
 * around it repaint.
 */
#include "screens/main/teams/xhero_formation_item.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "screens/main/popups/card_pickers.h"
#include "screens/main/teams/card_windows.h"
#include "screens/main/teams/team_record.h"
#include "screens/main/teams/xteams.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XHeroFormationItem);
REGISTER_COMPONENT(XTeamFormationPageItem);
REGISTER_COMPONENT(XEditHeroesFormationPageItem);
REGISTER_COMPONENT(XPlayerProfilePageItem);

void XHeroFormationItem::ListFields(Fields& fields) {
    SlotRow::ListFields(fields);
    fields.Required(NAMED(mLeader, mPrompt, mListPlus));
}

Ref<XTeamFormation> XHeroFormationItem::Block() const {
    return GetNode().GetInParents<XTeamFormation>();
}

RoleInfoPtr XHeroFormationItem::ViewedPlayer() const {
    const Ref<XTeamFormation> block = Block();
    // Null has two sources, no block around the row or a block with the player's own teams, and
    // callers treat both as the player's own.
    return block ? block->mViewedPlayer : nullptr;
}

// ---- Painting

void XHeroFormationItem::ScrollCellIndex(int index) {
    const RoleInfoPtr viewed = ViewedPlayer();
    mMsgFormation = TeamRecord::At(index, viewed);
    // In the editor the ids come from the editor itself, which also receives this row; elsewhere
    // they come from the saved team.
    ShowSlots(IsInEditor() ? XEditHeroes::sXEditHeroes->AddDataDic(index, *this)
                           : TeamRecord::Slots(*mMsgFormation, Msg::EHero));

    // Has to follow ShowSlots, which stores the ids that IsFilled reads.
    mLeader->SetActive(IsFilled(TeamRecord::KLeaderSlot));
    // The signs invite a tap, and an empty slot of another player's team does not answer one.
    for (const Ref<Node>& plus : mListPlus) plus->SetActive(!viewed);
    General::RefreshPrompt(mTPosition == TPosition::TeamInterface && XAddCard::IsGuidingToLeader(), *mPrompt);
}

void XHeroFormationItem::ShowSlot(int slot, int32_t id) {
    // For an empty slot the card's details are left as they were; SetSlotId marks it as empty.
    if (id > 0) mListXItem[slot]->ExtractMethodRefreshHeroInfo(TeamRecord::Card(Msg::EHero, id, ViewedPlayer()));
    SetSlotId(slot, id);
}

void XHeroFormationItem::ShowSelection(int selectedSlot, bool /*wasSlotTapped*/) {
    // Undoes the raising of the card that was marked before. If slot 1 was raised and slot 3 is
    // now marked, the order becomes 0, 1, 2, 4, 3; without this step slot 1 would still lie over
    // its neighbours.
    ResetSibling();
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        XItem& card = *mListXItem[slot];
        const bool isSelected = slot == selectedSlot;
        card.ShowSelected(isSelected);
        card.ShowClose(isSelected && IsFilled(slot));
        // Its frame and its remove button reach over the neighbours.
        if (isSelected) card.GetNode().SetAsLastSibling();
    }
}

void XHeroFormationItem::ResetSibling() {
    for (int slot = 0; slot < KFormationSlots; ++slot) mListXItem[slot]->GetNode().SetSiblingIndex(slot);
}

void XHeroFormationItem::OnPageExchange(int page) {
    if (IsInEditor()) return XEditHeroes::sXEditHeroes->OnPageExchange(page);
    // Must precede ShowCurrentTeam, which reads this index to find the team it paints.
    XRole::sCurFormationIndex = page;
    Block()->ShowCurrentTeam();
}

// ---- Taps and drags

void XHeroFormationItem::OnClick() {
    // The editor is tested first because its rows have no block. Each branch replaces the slots'
    // tap handlers, so a pooled row keeps none from its last host.
    if (IsInEditor()) {
        AddEventEditHeroes();
        AddCloseEvent(*XEditHeroes::sXEditHeroes);
    } else if (ViewedPlayer()) {
        AddEventForLookOtherHeroes();
    } else {
        AddEventTeams();
    }
}

void XHeroFormationItem::AddEventEditHeroes() {
    SetSlotTaps([](int slot) { XEditHeroes::sXEditHeroes->OnSlotClick(slot); });
}

// In the profile, the window that opens hides the profile's.
void XHeroFormationItem::AddEventTeams() {
    // Whether the slot is filled is read at the tap, not here, which lets the taps be connected
    // before the row is painted and stay right when its team changes.
    SetSlotTaps([this](int slot) {
        if (IsFilled(slot)) return CardWindows::OpenTeamHero(mListXItem[slot]->mItem, mTPosition, slot);
        Windowing::ShowForm<XAddCard>()->Refresh(slot, mTPosition);
    });
}

void XHeroFormationItem::AddEventForLookOtherHeroes() {
    SetSlotTaps([this](int slot) {
        if (IsFilled(slot)) CardWindows::OpenOtherPlayersHero(mListXItem[slot]->mItem, mMsgFormation);
    });
}

void XHeroFormationItem::OnBeginDrag(const PointerEvent& event) {
    Component* carousel = GetNode().GetInParents<Carousel::Carousel>();
    Component* outerView = GetNode().GetInParents<ScrollView>();
    // In the editor both directions get the carousel, so a vertical drag turns it as well.
    mDrags.Begin(event, IsInEditor() ? carousel : outerView, carousel);
}

// The host comes first, since both calls after it choose their branch by mTPosition.
void HeroRowPage::BindContent(XHeroFormationItem& row) {
    row.mTPosition = mHost;
    row.OnClick();
    row.ScrollCellIndex(ItemID);
}

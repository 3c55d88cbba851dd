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
    return block ? block->mViewedPlayer : nullptr;
}

// ---- Painting

void XHeroFormationItem::ScrollCellIndex(int index) {
    const RoleInfoPtr viewed = ViewedPlayer();
    mMsgFormation = TeamRecord::At(index, viewed);
    ShowSlots(IsInEditor() ? XEditHeroes::sXEditHeroes->AddDataDic(index, *this)
                           : TeamRecord::Slots(*mMsgFormation, Msg::EHero));

    mLeader->SetActive(IsFilled(TeamRecord::KLeaderSlot));
    for (const Ref<Node>& plus : mListPlus) plus->SetActive(!viewed);
    General::RefreshPrompt(mTPosition == TPosition::TeamInterface && XAddCard::IsGuidingToLeader(), *mPrompt);
}

void XHeroFormationItem::ShowSlot(int slot, int32_t id) {
    if (id > 0) mListXItem[slot]->ExtractMethodRefreshHeroInfo(TeamRecord::Card(Msg::EHero, id, ViewedPlayer()));
    SetSlotId(slot, id);
}

void XHeroFormationItem::ShowSelection(int selectedSlot, bool /*wasSlotTapped*/) {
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
    XRole::sCurFormationIndex = page;
    Block()->ShowCurrentTeam();
}

// ---- Taps and drags

void XHeroFormationItem::OnClick() {
    if (IsInEditor()) {
        SetSlotTaps([](int slot) { XEditHeroes::sXEditHeroes->OnSlotClick(slot); });
        AddCloseEvent(*XEditHeroes::sXEditHeroes);
    } else if (ViewedPlayer()) {
        SetSlotTaps([this](int slot) { OnOtherPlayersSlotClick(slot); });
    } else {
        SetSlotTaps([this](int slot) { OnOwnSlotClick(slot); });
    }
}

// In the profile, the window that opens hides the profile's.
void XHeroFormationItem::OnOwnSlotClick(int slot) {
    if (IsFilled(slot)) {
        CardWindows::OpenTeamHero(mListXItem[slot]->mItem, mTPosition, slot);
    } else {
        Windowing::ShowForm<XAddCard>()->Refresh(slot, mTPosition);
    }
}

void XHeroFormationItem::OnOtherPlayersSlotClick(int slot) {
    if (IsFilled(slot)) CardWindows::OpenOtherPlayersHero(mListXItem[slot]->mItem, mMsgFormation);
}

void XHeroFormationItem::OnBeginDrag(const PointerEvent& event) {
    Component* carousel = GetNode().GetInParents<Carousel::Carousel>();
    Component* outerView = GetNode().GetInParents<ScrollView>();
    mDrags.Begin(event, IsInEditor() ? carousel : outerView, carousel);
}

void HeroRowPage::BindContent(XHeroFormationItem& row) {
    row.mTPosition = mHost;
    row.OnClick();
    row.ScrollCellIndex(ItemID);
}

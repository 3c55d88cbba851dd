/*
 * Draws one team's relic slots and routes their taps. When its page is bound, the row hooks up its
 * taps, registers with the relic editor under the team's index and shows the slots it gets back.
 * From then on the editor calls the row to redraw a slot or the selection.
 */
#include "screens/main/editors/xrelics_formation_item.h"

#include "cards/card_painting.h"
#include "framework/text/translator.h"
#include "screens/main/editors/xedit_relics.h"
#include "screens/main/popups/xrelics_unlock.h"
#include "screens/main/teams/team_record.h"

REGISTER_COMPONENT(XRelicsFormationItem);
REGISTER_COMPONENT(XEditRelicsFormationPageItem);

void XRelicsFormationItem::ScrollCellIndex(int index) {
    OnClick();
    ShowSlots(XEditRelics::sXEditRelics->AddDataDic(index, *this));
}

void XRelicsFormationItem::OnPageExchange(int page) {
    XEditRelics::sXEditRelics->OnPageExchange(page);
}

void XRelicsFormationItem::OnClick() {
    SetSlotTaps([this](int slot) {
        if (IsClosed(slot)) return XRelicsUnlock::ShowFor(slot);
        XEditRelics::sXEditRelics->OnSlotClick(slot);
    });
    AddCloseEvent(*XEditRelics::sXEditRelics);
}

// A relic that stands in a locked slot can still be moved out of it.
bool XRelicsFormationItem::IsClosed(int slot) const {
    // While a relic stands in a locked slot, a tap goes to the editor; once emptied, the same slot
    // shows the lock and its tap opens the unlock pop-up.
    return !IsFilled(slot) && XRelicsUnlock::IsLocked(slot);
}

void XRelicsFormationItem::ShowSlot(int slot, int32_t id) {
    using Obrim::Translator;
    XItem& card = *mListXItem[slot];
    if (id > 0) card.ExtractMethodRefreshRelicsInfo(TeamRecord::Card(Msg::EGear, id), true);
    // Stored before IsFilled and IsClosed are asked, so that both answer for the new content.
    SetSlotId(slot, id);
    if (IsFilled(slot)) return;

    card.mEditRelicsPlus->SetActive(true);
    card.mEditRelicsLv->SetActive(true);
    const std::string rank = Format(Translator::Get("RANKFMT", "RANK "), General::mArrUnlockLevel[slot]);
    card.mEditRelicsLv->SetText(IsClosed(slot) ? rank : Translator::Get("RELIC", "RELIC "));
}

// ShowSlot only makes the sign visible and its sprite is chosen here, so a changed slot needs this
// call after it.
void XRelicsFormationItem::ShowSelection(int selectedSlot, bool wasSlotTapped) {
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        XItem& card = *mListXItem[slot];
        const bool isSelected = slot == selectedSlot;
        card.ShowSelected(isSelected && IsFilled(slot));
        card.ShowClose(isSelected && IsFilled(slot));

        const char* openSign = isSelected && wasSlotTapped ? "exchangeIcon" : "plus";
        card.mEditRelicsPlus->SetSprite(General::GetMainAtlasSprite(IsClosed(slot) ? "lock" : openSign));
    }
}

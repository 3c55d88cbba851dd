/*
 * Holds what the slot rows share: painting five ids, marking none of them, and connecting taps.
 * Painting goes through the subclass's ShowSlot and then drops any mark.
 */
#include "screens/main/teams/slot_row.h"

#include "screens/main/editors/formation_editor.h"

void SlotRow::ResetInterfaceInfo() {
    ShowSelection(FormationEditor::KNone, false);
}

void SlotRow::ShowSlots(const std::vector<int32_t>& ids) {
    // The ids are read by slot without a check, so the list must hold KFormationSlots of them.
    for (int slot = 0; slot < KFormationSlots; ++slot) ShowSlot(slot, ids[slot]);
    ResetInterfaceInfo();
}

void SlotRow::SetSlotId(int slot, int32_t id) {
    mListXItem[slot]->mId = id < 1 ? XItem::KNoItem : id;
    // IsFilled reads the id stored just above, so the order matters.
    mListXItem[slot]->ShowCard(IsFilled(slot));
}

void SlotRow::SetSlotTaps(const std::function<void(int slot)>& onTap) {
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        mListXItem[slot]->mBtn->mOnClick.Set(this, [onTap, slot] { onTap(slot); });
    }
}

void SlotRow::AddCloseEvent(FormationEditor& editor) {
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        mListXItem[slot]->mBtnClose->mOnClick.Set(&editor, [&editor, slot] { editor.OnRemoveClick(slot); });
    }
}

// The editors' two-tap rule. The first tap selects a slot or a card of the list; the second says where it goes.

#include <algorithm>

#include "framework/debug/xdebug.h"
#include "screens/main/editors/formation_editor.h"
#include "screens/main/teams/team_record.h"

using TeamRecord::KEmptySlot;

void FormationEditor::OnSlotClick(int slot) {
    if (mCurSelectedIdInThePackage != KNone) {
        // A card chosen in the list for an empty slot stands there alone, even where a record held it twice.
        if (IdAt(slot) == KEmptySlot) EmptySlotsOf(mCurSelectedIdInThePackage);
        Place(mCurSelectedIdInThePackage, slot);
    } else if (mCurSelectedIndex == KNone) {
        return SetSelectedItem(slot);
    } else if (mCurSelectedIndex != slot) {
        // Two empty slots have nothing to exchange, so the selection moves on.
        if (IdAt(mCurSelectedIndex) == KEmptySlot && IdAt(slot) == KEmptySlot) return SetSelectedItem(slot);
        HeroExchangeInTheFormation(mCurSelectedIndex, slot);
    }
    ResetSavedRecord();
}

void FormationEditor::OnCardClick(int32_t id) {
    const int32_t selected = mCurSelectedIdInThePackage;
    if (mCurSelectedIndex != KNone) {
        Place(id, mCurSelectedIndex);
    } else if (selected == KNone) {  // NOLINT(bugprone-branch-clone): the last branch comes after two others.
        return SelectCard(id);
    } else if (Uses(selected)) {
        Place(id, GetXItemIndex(selected));
    } else if (Uses(id)) {
        Place(selected, GetXItemIndex(id));
    } else if (selected != id) {
        // Neither card has a slot to give the other, so the selection moves on.
        return SelectCard(id);
    }
    ResetSavedRecord();
}

void FormationEditor::OnRemoveClick(int slot) {
    ResetHeroFormationSingle(slot);
    ResetSavedRecord();
}

// ---- The slots

// A card of the team changes places with what the slot holds; any other replaces that.
void FormationEditor::Place(int32_t id, int slot) {
    if (Uses(id)) {
        HeroExchangeInTheFormation(GetXItemIndex(id), slot);
    } else {
        HeroGoToBattle(slot, id);
    }
}

void FormationEditor::HeroGoToBattle(int slot, int32_t id) {
    mDicDicFormationUpIdSingle.at(mCurFormationIndex).at(slot) = id;
    mDicFormationIndexList.at(mCurFormationIndex)->ShowSlot(slot, id);
}

void FormationEditor::EmptySlotsOf(int32_t id) {
    for (int slot = 0; slot < KFormationSlots; ++slot) {
        if (IdAt(slot) == id) ResetHeroFormationSingle(slot);
    }
}

void FormationEditor::HeroExchangeInTheFormation(int slot, int otherSlot) {
    const int32_t id = IdAt(slot);
    HeroGoToBattle(slot, IdAt(otherSlot));
    HeroGoToBattle(otherSlot, id);
}

void FormationEditor::ResetHeroFormationSingle(int slot) {
    HeroGoToBattle(slot, KEmptySlot);
}

int32_t FormationEditor::IdAt(int slot) const {
    return mDicDicFormationUpIdSingle.at(mCurFormationIndex).at(slot);
}

bool FormationEditor::Uses(int32_t id) const {
    return std::ranges::count(mDicDicFormationUpIdSingle.at(mCurFormationIndex), id) > 0;
}

// A record from the server may hold a card twice; then the last of its slots is the one that moves.
int FormationEditor::GetXItemIndex(int32_t id) const {
    for (int slot = KFormationSlots - 1; slot >= 0; --slot) {
        if (IdAt(slot) == id) return slot;
    }
    XDebug::LogError("阵容上没有这个英雄id");
    return 0;
}

// ---- The selection

void FormationEditor::SetSelectedItem(int slot) {
    ResetSelectedIndexAndId();
    if (slot >= 0 && slot < KFormationSlots) mCurSelectedIndex = slot;
    ShowSelection();
}

void FormationEditor::SelectCard(int32_t id) {
    mCurSelectedIdInThePackage = id;
    ShowSelection();
}

void FormationEditor::ResetSavedRecord() {
    ResetSelectedIndexAndId();
    ShowSelection();
}

void FormationEditor::ResetSelectedIndexAndId() {
    mCurSelectedIndex = KNone;
    mCurSelectedIdInThePackage = KNone;
}

// A card is marked in its slot and in the list, whichever of the two was tapped.
int32_t FormationEditor::SelectedId() const {
    return mCurSelectedIndex == KNone ? mCurSelectedIdInThePackage : IdAt(mCurSelectedIndex);
}

void FormationEditor::ShowSelection() const {
    const int32_t card = mCurSelectedIdInThePackage;
    const int slot = Uses(card) ? GetXItemIndex(card) : mCurSelectedIndex;
    mDicFormationIndexList.at(mCurFormationIndex)->ShowSelection(slot, mCurSelectedIndex != KNone);
    for (const Ref<XItem>& listCard : mLVS->Content().GetAllInChildren<XItem>(TSearch::EActiveOnly)) {
        ShowMarks(*listCard);
    }
}

void FormationEditor::ShowMarks(XItem& listCard) const {
    const bool isSelected = listCard.mId == SelectedId();
    listCard.ShowSelected(isSelected);
    listCard.ShowInUse(!isSelected && Uses(listCard.mId));
}

#pragma once

#include <vector>

#include "cards/xitem.h"

class FormationEditor;

// The five hero slots or relic slots of one team, as the content of a carousel's page. Rows are pooled, and a row may
// serve another team or screen each time it is taken.
class SlotRow : public Component {
public:
    // Paints the card with this id into the slot; an id below 1 empties it.
    virtual void ShowSlot(int slot, int32_t id) = 0;
    // Marks one slot, or with FormationEditor::KNone no slot. It was tapped itself, or else its card in the list was.
    virtual void ShowSelection(int selectedSlot, bool wasSlotTapped) = 0;
    // No slot is marked.
    void ResetInterfaceInfo();

    void ListFields(Fields& fields) override { fields.Required(NAMED(mListXItem)); }

    // By slot. The id of an empty one is XItem::KNoItem.
    std::vector<Ref<XItem>> mListXItem;

protected:
    void OnCreated() override { ResetInterfaceInfo(); }

    bool IsFilled(int slot) const { return mListXItem[slot]->mId != XItem::KNoItem; }
    void ShowSlots(const std::vector<int32_t>& ids);
    void SetSlotId(int slot, int32_t id);

    // Makes this the only thing that a tap on a slot does.
    void SetSlotTaps(const std::function<void(int slot)>& onTap);
    void AddCloseEvent(FormationEditor& editor);
};

#pragma once

#include "screens/common/pooled_page.h"
#include "screens/main/teams/slot_row.h"

// The row of a team's five relics in the relic editor. An empty slot shows a sign and a caption; one that the player's
// level has not opened yet takes no part in the editing.
class XRelicsFormationItem final : public SlotRow {
public:
    // Shows the team with this index.
    void ScrollCellIndex(int index);
    // Its page has come to the centre, which makes its team the current one.
    void OnPageExchange(int page);

    void ShowSlot(int slot, int32_t id) override;
    void ShowSelection(int selectedSlot, bool wasSlotTapped) override;

private:
    void OnClick();
    bool IsClosed(int slot) const;
};

class XEditRelicsFormationPageItem final : public PooledPage<XRelicsFormationItem> {
public:
    XEditRelicsFormationPageItem() : PooledPage("Prefabs/Main/relicsFormationItem") {}

private:
    void BindContent(XRelicsFormationItem& row) override { row.ScrollCellIndex(ItemID); }
    void OnContentCentred(XRelicsFormationItem& row) override { row.OnPageExchange(ItemID); }
};

/*
 * Shows the stacks of loot and catalysts in one recycling list, refilled only when the inventory
 * flag is up. The ruler counts both kinds, and each line fetches its kind from the player's role
 * as it is bound. A tap on a catalyst opens its synthesis window.
 */
#include "screens/main/hub/xinventory.h"

#include <algorithm>

#include "framework/util/data_dirty.h"
#include "player/xrole.h"
#include "screens/collection/crafting/xcatelyst_synthesis.h"
#include "screens/common/item_line.h"
#include "screens/common/section_ruler.h"
#include "screens/main/teams/xteams.h"

namespace {

ItemList StacksById(Msg::TItemType type) {
    ItemList stacks = XRole::instance()->GetItemsByItemType(type);
    // Each line calls this for itself and takes its share by index, so the order must come out
    // alike every time; otherwise a stack could show in two lines or in none.
    std::ranges::sort(stacks, {}, &Msg::Item::id);
    return stacks;
}

class PrefabNameRulerOfInventory final : public SectionRuler {
public:
    PrefabNameRulerOfInventory()
        : SectionRuler({KSeparator, "Prefabs/Main/ItemLine_Inventory_Loot", KSeparator,
                        "Prefabs/Main/ItemLine_Inventory_Catelyst"}) {}

private:
    std::vector<int> CountLines() override {
        const XInventory& pane = *XInventory::sXInventory;
        const int loot = XRole::instance()->GetItemCount(Msg::ELoot);
        const int catalysts = XRole::instance()->GetItemCount(Msg::ECatalyst);
        return {1, LinesOrPrompt(loot, *pane.mNoCardLoot), 1, LinesOrPrompt(catalysts, *pane.mNoCardCatalysts)};
    }
};

class XItemLine_Inventory_Loot final : public XItemLine_Base {
public:
    XItemLine_Inventory_Loot() : XItemLine_Base(TType::EInventoryLoot) {}

private:
    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, StacksById(Msg::ELoot)); }
};

class XItemLine_Inventory_Catalyst final : public XItemLine_Base {
public:
    XItemLine_Inventory_Catalyst() : XItemLine_Base(TType::EInventoryCatalyst) {}

private:
    void _Do_ScrollCellIndex(int index) override { RebindGrid(index, StacksById(Msg::ECatalyst)); }
    void OnCardClick(XItem& card) override { OnClick_InInventory(card); }

    static void OnClick_InInventory(const XItem& card) {
        // Emptied before the window opens, so that entries of an earlier visit do not stay; done
        // afterwards, it would also drop whatever OpenRegistered adds.
        XTeams::sXTeams->mListXCatelystSynthesis.clear();
        XCatelystSynthesis::OpenRegistered(card.mItem);
    }
};

}  // namespace

REGISTER_COMPONENT(XInventory);
REGISTER_COMPONENT(PrefabNameRulerOfInventory);
REGISTER_COMPONENT(XItemLine_Inventory_Loot);
REGISTER_COMPONENT(XItemLine_Inventory_Catalyst);

void XInventory::ListFields(Fields& fields) {
    fields.Required(NAMED(mLVS, mNoCardLoot, mNoCardCatalysts));
}

void XInventory::RefreshInterfaceInfo() {
    // Reading the flag also lowers it, so later refreshes skip the refill until it is raised
    // again.
    if (std::exchange(*DataDirty::InventoryDirty, false)) RecountAndRefill(*mLVS);
}

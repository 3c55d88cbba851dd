#pragma once

#include "screens/main/hub/hub_pane.h"
#include "ui/lists/recycling_list.h"

// The hub's INVENTORY pane: the player's stacks of loot and of catalysts.
class XInventory final : public HubPane {
public:
    static inline Ref<XInventory> sXInventory;

    void RefreshInterfaceInfo() override;
    void ListFields(Fields& fields) override;

    Ref<RecyclingList> mLVS;
    Ref<Node> mNoCardLoot;
    Ref<Node> mNoCardCatalysts;
};

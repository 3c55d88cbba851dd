#pragma once

#include "screens/main/hub/hub_pane.h"
#include "ui/lists/recycling_list.h"

// The hub's CODEX pane. Its lines hold empty places and bind no cards.
class XCodex final : public HubPane {
public:
    static inline Ref<XCodex> sXCodex;

    void RefreshInterfaceInfo() override;
    void ListFields(Fields& fields) override;

    Ref<RecyclingList> mLVS;
};

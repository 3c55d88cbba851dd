#pragma once

#include "engine/engine.h"
#include "messages/msg.pb.h"

// Tells each list screen that items of its kind have changed. The player state sets a flag; the screen clears it when
// it refills.
class DataDirty {
public:
    static inline PerRun<bool> TeamDirgy{true};
    static inline PerRun<bool> GearDirty{true};
    static inline PerRun<bool> InventoryDirty{true};
    static inline PerRun<bool> CodexDirgy{true};

    static void SetDirtyByType(Msg::TItemType type) {
        if (type == Msg::EHero) TeamDirgy = true;
        if (type == Msg::EGear || type == Msg::EScrolls) GearDirty = true;
        if (type == Msg::ECatalyst || type == Msg::ELoot) InventoryDirty = true;
    }
};

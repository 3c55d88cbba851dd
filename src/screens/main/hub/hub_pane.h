#pragma once

#include "engine/engine.h"

// One of the card hub's four panes. It stands on the pane's root.
class HubPane : public Component {
public:
    // Refills the pane, if its items have changed since it last did.
    virtual void RefreshInterfaceInfo() = 0;
};

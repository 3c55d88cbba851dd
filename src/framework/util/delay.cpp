/*
 * Switches the node's whole subtree off on the first frame and on again after delayTime.
 */
#include "framework/util/delay.h"

REGISTER_COMPONENT(Delay);

void Delay::OnFirstFrame() {
    SetAllActive(false);
    CallAfter(delayTime, [this] { DelayFunc(); });
}

void Delay::SetAllActive(bool isActive) {
    for (const Ref<Node>& node : GetNode().Subtree()) {
        if (node) node->SetActive(isActive);
    }
}

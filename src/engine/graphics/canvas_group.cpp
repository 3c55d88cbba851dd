/*
 * Registers the group and tells whether input may act on a node, by asking the groups from that
 * node up to its root.
 */
#include "engine/graphics/canvas_group.h"

#include "engine/templates/fields.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->FindComponent<CanvasGroup>();
        // A disabled group counts as absent, so it locks nothing below it.
        if (group && group->IsEnabled() && !group->mIsInteractable) return false;
    }
    return true;
}

void CanvasGroup::ListFields(Fields& fields) {
    fields.Optional("alpha, blocksTaps, interactable", mAlpha, mBlocksTaps, mIsInteractable);
}

}  // namespace Engine

/*
 * Works out the size that a node wishes for along an axis. WishOf takes the largest wish among the
 * node's enabled layout components, or its current size if there is none, and then lets a
 * LayoutElement on the node replace parts of it. Setting the preferred size, showing and hiding
 * that element mark the layout dirty.
 */
#include "engine/layout/layout_element.h"

#include <algorithm>
#include <optional>

#include "engine/templates/fields.h"

namespace Engine {
namespace {

SizeWish WithOverride(const Node& node, SizeWish wish, TAxis axis) {
    const auto* element = node.FindComponent<LayoutElement>();
    return element ? element->Override(wish, axis) : wish;
}

}  // namespace

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::ListFields(Fields& fields) {
    fields.Optional("min, preferred, flexible, ignore", mMin, mPreferred, mFlexible, mIsIgnored);
}

void LayoutElement::SetPreferred(Vec2 size) {
    mPreferred = size;
    MarkLayoutDirty(GetNode());
}

bool LayoutElement::Overrides(TAxis axis) const {
    // A negative min or preferred size counts as unset and 0 as a real value, but a flexible share
    // counts only above 0.
    return IsEnabled() && (Along(mMin, axis) >= 0 || Along(mPreferred, axis) >= 0 || Along(mFlexible, axis) > 0);
}

SizeWish LayoutElement::Override(SizeWish wish, TAxis axis) const {
    if (!Overrides(axis)) return wish;
    // Once anything is overridden, the incoming min and flexible are replaced as well, so one that
    // is unset here becomes 0.
    wish.min = std::max(Along(mMin, axis), 0.0f);
    wish.flexible = std::max(Along(mFlexible, axis), 0.0f);
    // The size that a flexible node has is only what it was given last time.
    if (wish.flexible > 0) wish.preferred = 0;
    if (Along(mPreferred, axis) >= 0) wish.preferred = Along(mPreferred, axis);
    // A min of 100 raises a preferred size of 60 to 100.
    wish.preferred = std::max(wish.preferred, wish.min);
    return wish;
}

void LayoutElement::OnShown() {
    MarkLayoutDirty(GetNode());
}

void LayoutElement::OnHidden() {
    MarkLayoutDirty(GetNode());
}

SizeWish WishOf(const Node& node, TAxis axis) {
    std::optional<SizeWish> largest;
    for (const auto& component : node.OwnedComponents()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsEnabled()) continue;
        const SizeWish wish = element->WishAlong(axis);
        if (!largest || wish.preferred > largest->preferred) largest = wish;
    }
    return largest ? WithOverride(node, *largest, axis) : WishInGroup(node, axis);
}

SizeWish WishInGroup(const Node& node, TAxis axis) {
    return WithOverride(node, {.preferred = Along(node.Size(), axis)}, axis);
}

}  // namespace Engine

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/layout/layout_element.h"

namespace Engine {
namespace {

// Laying one group out may resize another. Two that keep resizing each other wait for the next frame.
constexpr int KMostRounds = 8;

PerRun<std::vector<Ref<Node>>> sMarkedNodes;

template <class Visit>
bool ForEachController(const Node& node, Visit visit) {
    bool hasAny = false;
    for (const auto& component : node.OwnedComponents()) {
        auto* controller = dynamic_cast<ILayoutController*>(component.get());
        if (!controller || !component->IsEnabled()) continue;
        hasAny = true;
        visit(*controller);
    }
    return hasAny;
}

bool HasController(const Node& node) {
    return ForEachController(node, [](ILayoutController&) {});
}

// The top of the unbroken chain of groups above a node: sizes travel up that far.
Node& LayoutRoot(Node& node) {
    Node* parent = node.Parent();
    return parent && HasController(*parent) ? LayoutRoot(*parent) : node;
}

template <class Visit>
void ForEachControlledChild(const Node& node, Visit visit) {
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive() && HasController(*child)) visit(*child);
    }
}

void FitUpwards(Node& node, TAxis axis) {
    ForEachControlledChild(node, [axis](Node& child) { FitUpwards(child, axis); });
    ForEachController(node, [axis](ILayoutController& controller) { controller.FitSelf(axis); });
}

void PlaceDownwards(Node& node, TAxis axis) {
    ForEachController(node, [axis](ILayoutController& controller) { controller.PlaceChildren(axis); });
    ForEachControlledChild(node, [axis](Node& child) { PlaceDownwards(child, axis); });
}

void LayOutFrom(Node& root) {
    const size_t earlierMarks = sMarkedNodes->size();
    for (const TAxis axis : {TAxis::EHorizontal, TAxis::EVertical}) {
        FitUpwards(root, axis);
        PlaceDownwards(root, axis);
    }
    // What this has resized within its own chain is already settled.
    const auto isSettled = [&root](const Ref<Node>& node) { return &LayoutRoot(*node) == &root; };
    auto& marks = *sMarkedNodes;
    marks.erase(std::remove_if(marks.begin() + static_cast<ptrdiff_t>(earlierMarks), marks.end(), isSettled),
                marks.end());
}

// Inactive groups are passed over, since they mark themselves when they are shown; but not those of a forced pass.
void LayOutMarked(const Node* forced) {
    for (int round = 0; round < KMostRounds && !sMarkedNodes->empty(); ++round) {
        std::vector<Node*> roots;
        for (const Ref<Node>& node : std::exchange(*sMarkedNodes, {})) {
            if (!node) continue;
            Node& root = LayoutRoot(*node);
            const bool isForced = forced && (node == forced || node->IsBelow(*forced));
            const bool isDue = (isForced || root.IsActiveInHierarchy()) && HasController(root);
            if (isDue && std::find(roots.begin(), roots.end(), &root) == roots.end()) roots.push_back(&root);
        }
        for (Node* root : roots) LayOutFrom(*root);
    }
}

}  // namespace

void MarkLayoutDirty(Node& node) {
    if (sMarkedNodes->empty() || sMarkedNodes->back() != &node) sMarkedNodes->emplace_back(&node);
}

void RunLayoutPass() {
    LayOutMarked(nullptr);
}

void ForceLayout(Node& node) {
    for (const Ref<Node>& below : node.Subtree(TSearch::EActiveOnly)) MarkLayoutDirty(*below);
    // The chain above passes over an inactive child.
    if (!node.IsActive()) LayOutFrom(node);
    LayOutMarked(&node);
}

}  // namespace Engine

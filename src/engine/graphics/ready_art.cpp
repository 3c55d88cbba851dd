#include "engine/graphics/ready_art.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

std::vector<Ref<const Node>>& AskedFor() {
    static std::vector<Ref<const Node>> sNodes;
    return sNodes;
}

void CollectGraphics(const Node& node, std::vector<Graphic*>& into) {
    for (const auto& component : node.OwnedComponents()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) into.push_back(graphic);
    }
    for (const auto& child : node.OwnedChildren()) CollectGraphics(*child, into);
}

}  // namespace

void MakeArtReady(const Node& node) {
    std::vector<Ref<const Node>>& asked = AskedFor();
    if (std::ranges::none_of(asked, [&](const Ref<const Node>& other) { return other.Get() == &node; }))
        asked.emplace_back(&node);
}

std::vector<Graphic*> TakeGraphicsToMakeReady() {
    std::vector<Graphic*> graphics;
    for (const Ref<const Node>& asked : std::exchange(AskedFor(), {})) {
        const Node* node = asked.Get();
        const bool isHidden = node && !node->IsActiveInHierarchy();
        if (isHidden && node->Parent() && node->Parent()->IsActiveInHierarchy()) CollectGraphics(*node, graphics);
    }
    return graphics;
}

}  // namespace Engine

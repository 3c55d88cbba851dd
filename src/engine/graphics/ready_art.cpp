#include "engine/graphics/ready_art.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Ref<const Node>>& KeptReady() {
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

void KeepArtReady(const Node& node) {
    std::erase_if(KeptReady(), [](const Ref<const Node>& kept) { return !kept; });
    KeptReady().emplace_back(&node);
}

std::vector<Graphic*> GraphicsToMakeReady() {
    std::vector<Graphic*> graphics;
    for (const Ref<const Node>& kept : KeptReady()) {
        const Node* node = kept.Get();
        const bool isHidden = node && !node->IsActiveInHierarchy();
        if (isHidden && node->Parent() && node->Parent()->IsActiveInHierarchy()) CollectGraphics(*node, graphics);
    }
    return graphics;
}

}  // namespace Engine

/*
 * Collects nodes in one shared list that taking empties, so a node must be asked for again before
 * each take.
 */
#include "engine/graphics/ready_art.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

std::vector<Ref<const Node>>& AskedFor() {
    static std::vector<Ref<const Node>> sNodes;
    return sNodes;
}

}  // namespace

void MakeArtReady(const Node& node) {
    std::vector<Ref<const Node>>& asked = AskedFor();
    if (std::ranges::none_of(asked, [&](const Ref<const Node>& other) { return other.Get() == &node; }))
        asked.emplace_back(&node);
}

std::vector<Ref<const Node>> TakeNodesToMakeReady() {
    std::vector<Ref<const Node>> nodes = std::exchange(AskedFor(), {});
    // Judged when taken, not when asked: an empty reference, a node already active, or one without
    // an active parent is dropped.
    std::erase_if(nodes, [](const Ref<const Node>& asked) {
        const Node* node = asked.Get();
        return !node || node->IsActiveInHierarchy() || !node->Parent() || !node->Parent()->IsActiveInHierarchy();
    });
    return nodes;
}

}  // namespace Engine

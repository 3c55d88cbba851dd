#pragma once

#include <string_view>

#include "engine/engine.h"

namespace SceneNodeHelper {

// A direct child of this name or path, or else the first below the children, depth first.
inline Ref<Node> FindTheChildNode(const Node& parent, std::string_view name) {
    return parent.FindBelow(name);
}

// Puts the child at the parent's origin, unscaled and unturned.
inline void AddChildNodeToParentNode(Node& parent, Node& child) {
    child.SetParent(&parent, TKeep::ELocal);
    child.SetLocalPosition(Vec3(0));
    child.SetLocalScale(1);
    child.SetLocalRotation(Vec3(0));
}

}  // namespace SceneNodeHelper

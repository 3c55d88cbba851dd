#pragma once

#include <string>

#include "engine/engine.h"

namespace Obrim {

// A new T on a new node that replaces any other of its name. It outlives its scene only below a kept "_Main".
template <class T>
Ref<T> CreateService(const std::string& name) {
    if (const Ref<Node> old = Node::FindInScene(name)) old->DestroyAtOnce();
    return Node::Create(name, Node::FindInScene("_Main"))->Add<T>();
}

}  // namespace Obrim

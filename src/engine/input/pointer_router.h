#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace Engine {

// Turns what the pointer does into events for the handlers of pointer.h. Input owns the only one.
class PointerRouter {
public:
    void Press(Vec2 position, const Ref<Node>& hit);
    void Move(Vec2 position);
    void Release(const Ref<Node>& hit);
    void Scroll(float notches, const Ref<Node>& hit);
    void Hover(const Ref<Node>& hit);

    Vec2 Position() const { return mEvent.position; }
    bool IsPressed() const { return mIsPressed; }

private:
    void BeginDrag();

    PointerEvent mEvent;
    bool mIsPressed = false;
    bool mIsDragging = false;
    // Who gets the rest of the gesture is settled at the press.
    Ref<Node> mUpTarget;
    Ref<Node> mClickTarget;
    Ref<Node> mDragTarget;
    std::vector<Ref<Node>> mHovered;
};

// The nearest node, from this one up, with a shown handler of this kind.
template <class Interface>
Ref<Node> FindHandlerNode(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->OwnedComponents()) {
            if (component->IsShown() && dynamic_cast<Interface*>(component.get())) return node;
        }
    }
    return nullptr;
}

}  // namespace Engine

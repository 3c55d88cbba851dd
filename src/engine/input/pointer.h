#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace Engine {

// One thing that the pointer did. Positions are screen pixels from the lower left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    // The movement since the last event; at the beginning of a drag, since the press.
    Vec2 delta{0};
    // Wheel notches, positive away from the player.
    float scroll = 0;
    // The topmost graphic's node under the pointer.
    Ref<Node> hit;
};

// A component takes a kind of event by implementing its interface. An event goes to the topmost graphic that takes
// taps and bubbles to the nearest node that has a shown handler of that kind; all its handlers get it.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// Sent to the node that was pressed, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    // The press has become another node's drag, so no click will follow.
    virtual void OnClickCancelled() {}

protected:
    ~IClickHandler() = default;
};

// Sent to every node that the pointer comes over or leaves, ancestors too.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

// A drag begins past the threshold and stays with the node that took it, even if that is switched off meanwhile. To
// forward one, call another's methods.
class IDragHandler {
public:
    // While false, a drag that begins here passes on to the ancestors.
    virtual bool TakesDrags() const { return true; }
    // At the press, before it is known whether a drag follows.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace Engine

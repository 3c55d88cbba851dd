/*
 * Follows one pointer gesture from press to release and sends its events to nodes. Press fixes who
 * gets the release, the click and the drag; Move starts the drag once the threshold is reached and
 * then feeds it; Release ends whatever is open. Hover and Scroll run beside this and leave those
 * targets alone.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>

namespace Engine {
namespace {

// Calls every handler on a node that still passes the test when its turn comes.
template <class Interface, class... Event>
void SendIf(bool (Component::*test)() const, const Ref<Node>& node, void (Interface::*method)(const Event&...),
            const Event&... event) {
    if (!node) return;
    for (Component* component : node->FindComponents<Component>()) {
        auto* handler = dynamic_cast<Interface*>(component);
        // Tested anew for each handler, since one called earlier may have hidden or destroyed a
        // later one.
        if (handler && component->IsAlive() && (component->*test)()) Guarded([&] { (handler->*method)(event...); });
    }
}

template <class Interface, class... Event>
void Send(const Ref<Node>& node, void (Interface::*method)(const Event&...), const Event&... event) {
    SendIf(&Component::IsShown, node, method, event...);
}

// A list line that forwards a drag may be pooled by that very drag, and the list must still learn how it ends.
void SendDrag(const Ref<Node>& node, void (IDragHandler::*method)(const PointerEvent&), const PointerEvent& event) {
    SendIf(&Component::IsEnabled, node, method, event);
}

Ref<Node> FindDragTarget(const Ref<Node>& hit) {
    const Ref<Node> node = FindHandlerNode<IDragHandler>(hit);
    if (!node) return nullptr;
    const std::vector<IDragHandler*> handlers = node->FindComponents<IDragHandler>();
    const bool isTaken = std::any_of(handlers.begin(), handlers.end(), std::mem_fn(&IDragHandler::TakesDrags));
    // One handler that takes drags is enough for the node; otherwise the search goes on from its
    // parent until no node is left.
    return isTaken ? node : FindDragTarget(node->Parent());
}

bool IsAmong(const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

void PointerRouter::Press(Vec2 position, const Ref<Node>& hit) {
    mEvent = {.position = position, .pressPosition = position, .hit = hit};
    mIsPressed = true;
    mUpTarget = FindHandlerNode<IPointerUpHandler>(hit);
    mClickTarget = FindHandlerNode<IClickHandler>(hit);
    mDragTarget = FindDragTarget(hit);
    Send(FindHandlerNode<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown, mEvent);
    Send(mDragTarget, &IDragHandler::OnInitializePotentialDrag, mEvent);
}

void PointerRouter::Move(Vec2 position) {
    if (position == mEvent.position) return;
    mEvent.delta = position - mEvent.position;
    mEvent.position = position;
    if (!mDragTarget) return;

    // With a threshold of 10 and a press at (100, 100), a move to (106, 108) is exactly 10 away
    // and begins the drag; (105, 105) is about 7 away and does not.
    const bool isPastThreshold =
        glm::distance(position, mEvent.pressPosition) >= static_cast<float>(Input::DragThreshold());
    if (!mIsDragging && isPastThreshold && mDragTarget->IsActiveInHierarchy()) BeginDrag();
    if (mIsDragging) SendDrag(mDragTarget, &IDragHandler::OnDrag, mEvent);
}

void PointerRouter::BeginDrag() {
    mIsDragging = true;
    // A node that is the target of both click and drag keeps its click, so a release over it still
    // sends one after the drag.
    if (mClickTarget != mDragTarget) Send(std::exchange(mClickTarget, nullptr), &IClickHandler::OnClickCancelled);
    // Handlers choose a direction by this movement, and a mouse's last step alone is mostly noise.
    PointerEvent event = mEvent;
    // Pressed at x = 100 and moved to 108, then to 112, the handlers get 12 here, while the OnDrag
    // that follows gets 4.
    event.delta = event.position - event.pressPosition;
    SendDrag(mDragTarget, &IDragHandler::OnBeginDrag, event);
}

void PointerRouter::Release(const Ref<Node>& hit) {
    if (!std::exchange(mIsPressed, false)) return;
    mEvent.hit = hit;
    const Ref<Node> clickTarget = std::exchange(mClickTarget, nullptr);
    const Ref<Node> dragTarget = std::exchange(mDragTarget, nullptr);
    // Settled before OnPointerUp, whose handlers may move or hide nodes. If both sides are null
    // this is true, and Send does nothing with a null node.
    const bool isClick = FindHandlerNode<IClickHandler>(hit) == clickTarget;

    Send(std::exchange(mUpTarget, nullptr), &IPointerUpHandler::OnPointerUp, mEvent);
    if (isClick) Send(clickTarget, &IClickHandler::OnPointerClick, mEvent);
    if (std::exchange(mIsDragging, false)) SendDrag(dragTarget, &IDragHandler::OnEndDrag, mEvent);
}

void PointerRouter::Scroll(float notches, const Ref<Node>& hit) {
    const PointerEvent event{.position = mEvent.position, .scroll = notches, .hit = hit};
    Send(FindHandlerNode<IScrollHandler>(hit), &IScrollHandler::OnScroll, event);
}

void PointerRouter::Hover(const Ref<Node>& hit) {
    mEvent.hit = hit;
    std::vector<Ref<Node>> hovered;
    for (Ref<Node> node = hit; node; node = node->Parent()) hovered.push_back(node);
    const std::vector<Ref<Node>> before = std::exchange(mHovered, hovered);

    // Only the difference is sent: when the pointer goes from one child to its sibling, the shared
    // parent is in both lists and hears nothing. Exits come before enters.
    for (const Ref<Node>& node : before) {
        if (!IsAmong(hovered, node)) Send(node, &IHoverHandler::OnPointerExit, mEvent);
    }
    for (const Ref<Node>& node : hovered) {
        if (!IsAmong(before, node)) Send(node, &IHoverHandler::OnPointerEnter, mEvent);
    }
}

}  // namespace Engine

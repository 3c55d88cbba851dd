/*
 * Turns fed window events into handler calls and per-frame state. The Feed functions only queue
 * closures; Dispatch clears the frame's record, runs the closures in order with its hit tester,
 * and updates hovering last, if the pointer acted. The polled pointer and key functions read that
 * record and the router, so their answers change only with a Dispatch.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/input/pointer_router.h"
#include "engine/templates/fields.h"

namespace Engine {

REGISTER_COMPONENT(EventSystem);

void EventSystem::ListFields(Fields& fields) {
    fields.Optional("dragThreshold", mFirstThreshold);
}

namespace Input {
namespace {

// What has happened during one frame.
struct FrameInput {
    bool hasPointerActed = false;
    bool wasPressed = false;
    bool wasReleased = false;
    Vec2 touchDelta{0};
    std::vector<TKey> keys;
};

using QueuedEvent = std::function<void(const HitTester&)>;

PerRun<std::vector<QueuedEvent>> sQueue;
PerRun<FrameInput> sFrame;
PerRun<PointerRouter> sRouter;
PerRun<int> sDragThreshold{KDefaultDragThreshold};
Ref<Component> sFocus;

void MovePointer(Vec2 position) {
    sFrame->hasPointerActed = true;
    // The step is measured before the router moves on, and counts only while pressed. Several
    // moves in a frame add up: 3 and then 4 pixels give 7.
    if (sRouter->IsPressed()) sFrame->touchDelta += position - sRouter->Position();
    sRouter->Move(position);
}

IKeyboardHandler* KeyboardHandler() {
    return dynamic_cast<IKeyboardHandler*>(Focus().Get());
}

}  // namespace

void FeedPointerMove(Vec2 position) {
    sQueue->emplace_back([position](const HitTester&) { MovePointer(position); });
}

void FeedPointerDown(Vec2 position) {
    sQueue->emplace_back([position](const HitTester& hitTest) {
        // The window may have missed the last release.
        sRouter->Release(nullptr);
        // As the router is already released here, the jump to the new place adds nothing to
        // touchDelta.
        MovePointer(position);
        sFrame->wasPressed = true;
        // Cleared before the press is sent, so a handler can take the focus while it handles the
        // press.
        sFocus = nullptr;
        sRouter->Press(position, hitTest(position));
    });
}

void FeedPointerUp(Vec2 position) {
    sQueue->emplace_back([position](const HitTester& hitTest) {
        MovePointer(position);
        sFrame->wasReleased |= sRouter->IsPressed();
        sRouter->Release(hitTest(position));
    });
}

void FeedWheel(float notches) {
    sQueue->emplace_back([notches](const HitTester& hitTest) { sRouter->Scroll(notches, hitTest(PointerPosition())); });
}

void FeedKey(TKey key) {
    sQueue->emplace_back([key](const HitTester&) {
        sFrame->keys.push_back(key);
        if (IKeyboardHandler* handler = KeyboardHandler()) handler->OnKey(key);
    });
}

void FeedText(std::string text) {
    sQueue->emplace_back([text = std::move(text)](const HitTester&) {
        if (IKeyboardHandler* handler = KeyboardHandler()) handler->OnText(text);
    });
}

void Dispatch(const HitTester& hitTest) {
    sFrame = FrameInput();
    // The queue is emptied before the loop, so what a handler feeds meanwhile waits for the next
    // Dispatch.
    for (const QueuedEvent& event : std::exchange(*sQueue, {})) Guarded([&] { event(hitTest); });
    if (sFrame->hasPointerActed) sRouter->Hover(hitTest(PointerPosition()));
}

Vec2 PointerPosition() {
    return sRouter->Position();
}

bool IsPointerDown() {
    return sRouter->IsPressed();
}

bool WasPointerPressed() {
    return sFrame->wasPressed;
}

bool WasPointerReleased() {
    return sFrame->wasReleased;
}

bool WasKeyPressed(TKey key) {
    return std::find(sFrame->keys.begin(), sFrame->keys.end(), key) != sFrame->keys.end();
}

int TouchCount() {
    return IsPointerDown() || WasPointerReleased() ? 1 : 0;
}

Touch GetTouch() {
    Touch touch{TTouchPhase::EStationary, PointerPosition(), sFrame->touchDelta};
    // Tested first, so a press and its release within one frame report EEnded, not EBegan.
    if (!IsPointerDown()) {
        touch.phase = TTouchPhase::EEnded;
    } else if (WasPointerPressed()) {
        touch.phase = TTouchPhase::EBegan;
    } else if (touch.delta != Vec2(0)) {
        touch.phase = TTouchPhase::EMoved;
    }
    return touch;
}

int DragThreshold() {
    return sDragThreshold;
}

void SetDragThreshold(int pixels) {
    sDragThreshold = pixels;
}

Ref<Component> Focus() {
    // A hidden component stays in sFocus and has the focus again once it is shown, unless a press
    // or SetFocus has replaced it meanwhile.
    return sFocus && sFocus->IsShown() ? sFocus : nullptr;
}

void SetFocus(Component* component) {
    sFocus = component;
}

}  // namespace Input
}  // namespace Engine

#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace Engine {

// The keys that mean something other than text. The paste shortcut arrives as text.
enum class TKey { EEscape, EEnter, ETab, EBackspace, EDelete, ELeft, ERight, EUp, EDown, EHome, EEnd, EBackQuote };

enum class TTouchPhase { EBegan, EMoved, EStationary, EEnded };

// The pointer while it is pressed, and in the frame of its release.
struct Touch {
    TTouchPhase phase = TTouchPhase::EBegan;
    Vec2 position{0};
    // The movement during this frame.
    Vec2 delta{0};
};

// A component that takes the keyboard while it has the focus.
class IKeyboardHandler {
public:
    virtual void OnKey(TKey key) = 0;
    virtual void OnText(const std::string& text) = 0;

protected:
    ~IKeyboardHandler() = default;
};

// One pointer and a keyboard. Positions are screen pixels from the lower left.
namespace Input {

// ---- For the window and the test driver. Events queue up until the next Dispatch.

void FeedPointerMove(Vec2 position);
void FeedPointerDown(Vec2 position);
void FeedPointerUp(Vec2 position);
// Notches, positive away from the player.
void FeedWheel(float notches);
// A press or its repeat.
void FeedKey(TKey key);
// Typed or pasted UTF-8.
void FeedText(std::string text);

// Gives the node of the topmost graphic that takes taps at a place.
using HitTester = std::function<Ref<Node>(Vec2)>;

// The first step of a frame: sends the queued events to their handlers and renews the polled state.
void Dispatch(const HitTester& hitTest);

// ---- Polled state, the same throughout a frame

Vec2 PointerPosition();
bool IsPointerDown();
// Whether that happened in this frame.
bool WasPointerPressed();
bool WasPointerReleased();
bool WasKeyPressed(TKey key);

// The mouse is also touch 0, the only one.
int TouchCount();
Touch GetTouch();

// A press becomes a drag once the pointer is this many pixels away from it.
inline constexpr int KDefaultDragThreshold = 10;
int DragThreshold();
void SetDragThreshold(int pixels);

// The IKeyboardHandler that gets keys and text while it is shown. Every press of the pointer takes the focus away.
Ref<Component> Focus();
void SetFocus(Component* component);

}  // namespace Input

// Puts the drag threshold into the scene, where a layout can set it and a field can refer to it.
class EventSystem final : public Component {
public:
    int DragThreshold() const { return Input::DragThreshold(); }
    void SetDragThreshold(int pixels) { Input::SetDragThreshold(pixels); }

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override { SetDragThreshold(mFirstThreshold); }

    int mFirstThreshold = Input::KDefaultDragThreshold;
};

}  // namespace Engine

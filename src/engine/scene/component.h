#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"

namespace Engine {

class Fields;
class Node;
class Overlay;

// A piece of behaviour or looks on a node, which owns it. A component overrides the notices that it needs. Any notice
// may hide, move or destroy any node, its own too; what one throws is logged and goes no further.
class Component : public Object {
public:
    Node& GetNode() const { return *mNode; }
    // The class's name without its namespace.
    std::string ClassName() const;

    // A disabled component does not tick, draw or take taps. Switching it sends shown or hidden.
    bool IsEnabled() const { return mIsEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled, on a node that is active in the hierarchy.
    bool IsShown() const { return mIsShown; }
    // Whether it has been told that it was created, as one on a node authored inactive is only once that is shown.
    bool IsCreated() const { return mIsCreated; }

    // Short for GetNode().SetActive: it switches the whole node.
    void SetActive(bool isActive);

    // Destroys this component alone, at the end of the frame or that many seconds later.
    void DestroyComponent(float delay = 0);

    // Runs the task to its first wait. It ends at its next wait once this component is destroyed or its node inactive.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // A timed call that ends with this component, and that Timer::CancelAll leaves alone.
    DelayedCall CallAfter(float seconds, std::function<void()> call);

    // Names the fields that a layout fills in; see Fields. An override calls its base class's first.
    virtual void ListFields(Fields&) {}

protected:
    // Once, when the node is first active in the hierarchy, after the layout has set every field. Parents come first.
    virtual void OnCreated() {}
    virtual void OnShown() {}
    // Once, before the first tick, so after whatever the opener has filled in.
    virtual void OnFirstFrame() {}
    virtual void OnHidden() {}
    // Only for a component that was created.
    virtual void OnDestroyed() {}

    // These go to every shown component.
    virtual void OnSceneLoaded() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    // For layout widgets, also while inactive. They come in the middle of a change to the tree, so only take note.
    virtual void OnResized() {}
    // A child came, went, moved among its siblings, was switched or was resized.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class World;

    // The notices of every frame. These bodies unsubscribe, so a component that overrides none costs a frame nothing.
    virtual void OnTick() { mWantsTick = false; }
    virtual void OnLateTick() { mWantsLateTick = false; }
    virtual void OnOverlay(Overlay&) { mWantsOverlay = false; }

    bool ShouldBeShown() const;
    bool NeedsFrames() const { return !mHadFirstFrame || mWantsTick || mWantsLateTick || mWantsOverlay; }
    void CreateIfDue();
    void ShowOrHide();
    void End();

    Node* mNode = nullptr;
    bool mIsEnabled = true;
    bool mIsCreated = false;
    bool mIsShown = false;
    bool mIsEnding = false;
    bool mHasTasks = false;
    bool mIsInFrameList = false;
    bool mHadFirstFrame = false;
    bool mWantsTick = true;
    bool mWantsLateTick = true;
    bool mWantsOverlay = true;
};

}  // namespace Engine

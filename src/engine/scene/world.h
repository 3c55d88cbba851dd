#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {

// One run of the game: it owns the scene tree and steps it through the frame. There is one at a time, on the main
// thread. It needs no window; the application adds input before Update, and layout and drawing before EndFrame.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Sends the quit notice, destroys every node and resets all PerRun variables.
    ~World();

    static World& Current();
    static bool Exists() { return sCurrent != nullptr; }

    // ---- The frame

    // Moves the clock on.
    void BeginFrame(float seconds);
    // First frames, ticks, delayed calls, tasks, tweens, late ticks.
    void Update();
    // The overlay pass, after everything else is drawn.
    void DrawOverlay(Overlay& overlay);
    // Tasks that wait for the end of the frame, then what was to be destroyed.
    void EndFrame();
    // A whole frame without input, layout or drawing.
    void Step(float seconds);

    void SendFocus(bool hasFocus);

    // ---- Scenes. A scene is the layout "Scenes/" + name, whose root's children become roots.

    // Destroys every root that is not kept, creates the new roots, and tells all shown components.
    void LoadScene(const std::string& name);
    // The same at the start of the next frame's update.
    std::shared_ptr<const WaitObject> LoadSceneAsync(std::string name);
    const std::string& SceneName() const { return mSceneName; }

    const std::vector<std::unique_ptr<Node>>& Roots() const { return mRoots; }

    // Every T on an active node of the scene.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> all;
        for (const auto& root : mRoots) {
            if (!root->IsActive()) continue;
            const auto found = root->GetAllInChildren<T>(TSearch::EActiveOnly);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

private:
    friend class Component;
    friend class Node;

    void Subscribe(Component& component);
    void DestroyLater(const Object& object, float delay, std::function<void()> destroy);
    void Bury(std::unique_ptr<Object> object);

    template <class Notice>
    void ForEachSubscriber(Notice notice);
    void RunFirstFrames();
    void Broadcast(const std::function<void(Component&)>& notice) const;
    void DestroyRoots(bool keptToo);

    static inline World* sCurrent = nullptr;

    std::vector<std::unique_ptr<Node>> mRoots;
    std::vector<Ref<Component>> mSubscribers;  // Those that may want the notices of every frame.
    std::vector<std::function<void()>> mDestructions;
    std::vector<std::function<void()>> mSceneLoads;
    std::vector<std::unique_ptr<Object>> mGraveyard;  // Destroyed, but perhaps still on the call stack.
    std::string mSceneName;
};

// Forgets the templates, sprites and models that nothing uses.
void ReleaseUnusedAssets();

}  // namespace Engine

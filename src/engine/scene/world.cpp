/*
 * Runs the scene tree through its frames and controls when nodes appear and go. Step shows the
 * order: BeginFrame, Update, EndFrame. Notices of each frame go to the subscribers, while rarer
 * ones such as focus or quit are broadcast over the active tree. Destruction is queued by
 * DestroyLater and carried out in EndFrame; buried objects stay in the graveyard until it is
 * cleared there.
 */
#include "engine/scene/world.h"

#include "engine/scene/tree_changes.h"

#include "engine/art/sprite.h"
#include "engine/core/per_run.h"
#include "engine/templates/template.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"

namespace Engine {

World::World() {
    if (sCurrent) throw EngineError("There is already a world");
    sCurrent = this;
    TreeChanges::NoteStructure();
}

// The PerRun variables and sCurrent are let go last, so that code run by the destruction can still
// use them.
World::~World() {
    TreeChanges::NoteStructure();
    Broadcast([](Component& component) { component.OnQuit(); });
    // A last notice may call a singleton back to life, which then has to go as well.
    while (!mRoots.empty()) {
        DestroyRoots(true);
        Tasks::FreeEnded();
    }
    Tasks::FreeEnded();
    mGraveyard.clear();
    PerRunBase::ResetAll();
    sCurrent = nullptr;
}

World& World::Current() {
    if (!sCurrent) throw EngineError("There is no world");
    return *sCurrent;
}

void World::BeginFrame(float seconds) {
    Time::BeginFrame(seconds);
}

// By index, since a notice may subscribe more components; those join the same pass.
template <class Notice>
void World::ForEachSubscriber(Notice notice) {
    for (size_t index = 0; index < mSubscribers.size(); ++index) {
        // Copied out of the list, which may reallocate when a notice subscribes another component.
        Component* component = mSubscribers[index];
        if (component && component->mIsShown) Guarded([&] { notice(*component); });
    }
}

void World::RunFirstFrames() {
    ForEachSubscriber([](Component& component) {
        // The flag is set before the call, so OnFirstFrame is not repeated even when it throws.
        if (!std::exchange(component.mHadFirstFrame, true)) component.OnFirstFrame();
    });
}

void World::Update() {
    // Taken out of the member first, so a load requested during these calls waits for the next
    // Update.
    for (const auto& load : std::exchange(mSceneLoads, {})) Guarded(load);
    RunFirstFrames();
    ForEachSubscriber([](Component& component) {
        // A component that joins during this pass has had no first frame yet and is passed over.
        // It gets one from the second RunFirstFrames, and can then have its late tick in this same
        // frame.
        if (component.mHadFirstFrame && component.mWantsTick) component.OnTick();
    });
    Timer::RunDueCalls();
    Tasks::ResumeDue();
    Tweens::Advance(Time::Delta());
    // What this frame has opened gets its first frame before it is first drawn.
    RunFirstFrames();
    ForEachSubscriber([](Component& component) {
        if (component.mHadFirstFrame && component.mWantsLateTick) component.OnLateTick();
    });
}

void World::DrawOverlay(Overlay& overlay) {
    ForEachSubscriber([&](Component& component) {
        if (component.mWantsOverlay) component.OnOverlay(overlay);
    });
}

void World::EndFrame() {
    Tasks::ResumeAtEndOfFrame();
    // Destroying one object may queue others, so this repeats until nothing new has come in.
    while (!mDestructions.empty()) {
        for (const auto& destroy : std::exchange(mDestructions, {})) destroy();
    }
    Tasks::FreeEnded();
    mGraveyard.clear();

    // Entries leave the list only here, so indexes hold during a pass. Clearing mIsInFrameList
    // lets Subscribe add the component again later.
    std::erase_if(mSubscribers, [](const Ref<Component>& component) {
        if (!component) return true;
        component->mIsInFrameList = component->mIsShown && component->NeedsFrames();
        return !component->mIsInFrameList;
    });
}

void World::Step(float seconds) {
    BeginFrame(seconds);
    Update();
    EndFrame();
}

void World::SendFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void World::LoadScene(const std::string& name) {
    // Looked up before anything is destroyed, so that a missing scene leaves the present one
    // standing.
    const TemplatePtr scene = LoadTemplate("Scenes/" + name);
    if (!scene) throw EngineError("There is no scene " + name);
    DestroyRoots(false);
    mSceneName = name;
    scene->InstantiateAsScene();
    Broadcast([](Component& component) { component.OnSceneLoaded(); });
}

std::shared_ptr<const WaitObject> World::LoadSceneAsync(std::string name) {
    auto wait = std::make_shared<WaitObject>();
    mSceneLoads.emplace_back([this, name = std::move(name), wait] {
        // Finished first, so an error in LoadScene does not leave the wait open.
        wait->Finish();
        LoadScene(name);
    });
    return wait;
}

void World::Subscribe(Component& component) {
    if (component.NeedsFrames() && !std::exchange(component.mIsInFrameList, true))
        mSubscribers.emplace_back(&component);
}

void World::DestroyLater(const Object& object, float delay, std::function<void()> destroy) {
    if (delay <= 0) {
        mDestructions.emplace_back(WhileAlive(&object, std::move(destroy)));
    } else {
        // Comes back with a delay of 0, so a delayed destruction also ends up in the queue for
        // EndFrame.
        Timer::AfterLasting(delay, &object, [this, &object, destroy] { DestroyLater(object, 0, destroy); });
    }
}

void World::Bury(std::unique_ptr<Object> object) {
    mGraveyard.push_back(std::move(object));
}

void World::Broadcast(const std::function<void(Component&)>& notice) const {
    // FindAll returns a separate list of Refs, so a notice may change the tree; each entry is
    // checked again before its turn.
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component && component->mIsShown) Guarded([&] { notice(*component); });
    }
}

void World::DestroyRoots(bool keptToo) {
    // Destroying a root can change mRoots, or destroy or re-parent another root, hence the copy
    // and the checks below.
    std::vector<Ref<Node>> roots;
    for (const auto& root : mRoots) roots.emplace_back(root.get());
    for (const Ref<Node>& root : roots) {
        if (root && !root->mParent && (keptToo || !root->mIsKept)) root->DestroyAtOnce();
    }
}

void ReleaseUnusedAssets() {
    ReleaseUnusedTemplates();
    ReleaseUnusedSprites();
}

}  // namespace Engine

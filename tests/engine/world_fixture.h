/*
 * Lets engine tests drive a world frame by frame and compare what its components were told with an
 * expected list. Probes on different nodes append to one shared list of notices, so the order
 * across nodes can be checked too. Errors gather in the fixture in the same way. A test drains
 * both lists, and whatever is left of the errors at the end counts against it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/resources/resource_files.h"

namespace Engine {

// Records its notices, and runs what the test has put in for them.
class Probe : public Component {
public:
    std::function<void(std::string_view notice)> mOnNotice;
    static inline PerRun<std::vector<std::string>> sNotices;

    void ListFields(Fields& fields) override {
        fields.Optional(NAMED(mTarget, mProbes, mSpeed));
        fields.Action("Ring", this, &Probe::Ring);
        fields.Event("click", mOnClick);
    }
    void Ring() { Note("ring"); }

    Ref<Node> mTarget;
    std::vector<Ref<Probe>> mProbes;
    float mSpeed = 0;
    Handlers<> mOnClick;

private:
    void Note(std::string_view notice) {
        // Recorded before the hook runs, so whatever the hook sets off is listed after its cause.
        // Ringing a probe on node "bell" adds "bell ring".
        sNotices->push_back(GetNode().Name() + " " + std::string(notice));
        if (mOnNotice) mOnNotice(notice);
    }
    void OnCreated() override { Note("created"); }
    void OnShown() override { Note("shown"); }
    void OnFirstFrame() override { Note("first"); }
    void OnTick() override { Note("tick"); }
    void OnHidden() override { Note("hidden"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnSceneLoaded() override { Note("loaded"); }
};

// A world without a window, with a scratch folder for layouts and private files. An error that the test does not
// take fails it.
class WorldTest : public testing::Test {
protected:
    // Members are initialised before this body, so the world already exists when the overlay and
    // the observer are set.
    WorldTest() {
        ResourceFiles::SetOverlay(mFolder);
        SetPrivateFolder(mFolder);
        SetErrorObserver([this](std::string_view error) { mErrors.emplace_back(error); });
    }
    ~WorldTest() override {
        // The world goes first, so that errors raised while it is torn down still reach mErrors
        // before the check. The observer captures this and must not outlive the fixture.
        mWorld.reset();
        EXPECT_THAT(mErrors, testing::IsEmpty());
        SetErrorObserver({});
        ResourceFiles::SetOverlay({});
        std::filesystem::remove_all(mFolder);
    }

    void WriteLayout(const std::string& path, std::string_view text) {
        ASSERT_TRUE(WriteFileAtomically(mFolder / "layouts" / (path + ".xml"), text));
    }
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) mWorld->Step(Time::KFrameTime);
    }
    static Ref<Probe> MakeProbe(std::string name, Node* parent = nullptr) {
        return Node::Create(std::move(name), parent)->Add<Probe>();
    }
    // The exchange leaves an empty list, so each call gives just what came since the one before.
    static std::vector<std::string> TakeNotices() { return std::exchange(*Probe::sNotices, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(mErrors, {}); }

    std::filesystem::path mFolder = std::filesystem::temp_directory_path() / ("world-test-" + std::to_string(getpid()));
    std::vector<std::string> mErrors;
    std::unique_ptr<World> mWorld = std::make_unique<World>();
};

}  // namespace Engine

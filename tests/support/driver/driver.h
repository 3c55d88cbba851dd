#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "support/driver/sight.h"
#include "support/error_trap.h"
#include "support/temp_folder.h"

namespace Testing {

// A step that could not be taken, or an error that the engine reported during it.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    // The game's private folder. By default it is a fresh one that ends with the driver.
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    // Where the wall clock starts: noon on 15 January 2025, UTC.
    Time::WallTime startTime{std::chrono::seconds(1'736'942'400)};
    Vec2 screenSize = Screen::KDefaultSize;
};

// Plays a program without a display, under a simulated clock, by real pointer and key events. It starts with an empty
// world. Queries and points are those of sight.h; every step throws DriverError when it fails.
//
//     driver.Click("mBtnRename");
//     driver.Tap("mInputField");
//     driver.Type("Ada");
//     driver.Until("Ada");
class Driver {
public:
    static constexpr float KPatienceSeconds = 60;

    explicit Driver(DriverOptions options = {});
    virtual ~Driver();

    // ---- Time

    void Frame();
    void Wait(float seconds);
    // Until it is in view, covered or not.
    void Until(std::string_view query);
    void UntilGone(std::string_view query);
    // Until it is in view, uncovered and at rest.
    void UntilReady(std::string_view query);
    void Until(const std::function<bool()>& condition, std::string_view description = "the condition holds");

    // ---- The pointer. Each step runs the frames that it takes.

    // A tap at its place, now, so whatever covers it takes the tap.
    void Tap(std::string_view query) { Tap(PointOf(query)); }
    void Tap(Vec2 point);
    // Waits until it is ready, as a player would, and taps it.
    void Click(std::string_view query);
    // Lets go while moving, so a list glides on; after `restSeconds` at the end, it does not.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f, float restSeconds = 0);
    void Press(Vec2 point);
    void MoveTo(Vec2 point, float seconds = 0);
    void Release();
    // Notches towards the end of a list; negative ones go back.
    void Scroll(Vec2 point, float notches);
    // Turns the wheel at a point, onwards and then back, until the query is in view and uncovered.
    void ScrollTo(std::string_view query, std::optional<Vec2> point = {});

    // ---- The keyboard

    void Type(std::string_view text);
    void Key(TKey key);
    // Taps a text input, deletes what it holds and types this.
    void Fill(std::string_view query, std::string_view text);

    // ---- Looking

    bool Sees(std::string_view query) const { return !See(query).empty(); }
    int Count(std::string_view query) const { return static_cast<int>(See(query).size()); }
    Vec2 PointOf(std::string_view query) const { return Look(query).point; }
    // The node in view, or else any that the query names.
    Ref<Node> Find(std::string_view query) const;
    // The T on that node or below it.
    template <class T>
    Ref<T> Find(std::string_view query) const {
        const Ref<T> component = Find(query)->GetInChildren<T>();
        if (!component) throw DriverError(std::string(query) + " has no " + Engine::TypeName(typeid(T)));
        return component;
    }
    // What the label on that node or below it reads.
    std::string TextOf(std::string_view query) const { return Find<Text>(query)->ShownText(); }
    // The texts in view, in reading order.
    std::vector<std::string> Texts() const;
    // The active nodes: all, or those from one down.
    std::string Tree(std::string_view query = {}) const;
    void Shot(const std::filesystem::path& file);

    // ---- Around the program

    // Puts a copy of a layout on a canvas of the driver's own, over everything else.
    Ref<Node> Show(std::string_view layout);
    const std::filesystem::path& DataDir() const { return mOptions.dataDir; }
    // The addresses that the game has sent to the browser.
    const std::vector<std::string>& OpenedPages() const { return mOpenedPages; }
    // Without one, every page fails to open.
    void SetHasBrowser(bool hasBrowser) { mHasBrowser = hasBrowser; }
    // Runs steps that are meant to make the engine report errors, and gives those.
    std::vector<std::string> ErrorsDuring(const std::function<void()>& steps);
    // Ends the program. Throws if the engine has reported an error that no step has thrown yet.
    void Close();
    // Ends the program and starts it again on the same private folder, with the wall clock running on.
    void Restart();

protected:
    // A driver of the whole game starts it here. The first time, its own constructor calls this.
    virtual void OnStarted() {}
    // Before the clock moves on: the place to wait for what runs in real time, such as a server.
    virtual void BeforeFrame() {}

    Engine::Application& GetApplication() { return *mApplication; }

private:
    void Start();
    Sighting Look(std::string_view query) const;
    [[noreturn]] static void Fail(const std::string& reason);
    void ThrowReportedErrors();

    ErrorTrap mErrors;
    bool mExpectsErrors = false;
    TempFolder mScratch;
    DriverOptions mOptions;
    std::vector<std::string> mOpenedPages;
    bool mHasBrowser = true;
    Vec2 mPointer{0};
    Ref<Node> mCanvas;
    std::optional<Engine::Application> mApplication;
};

}  // namespace Testing

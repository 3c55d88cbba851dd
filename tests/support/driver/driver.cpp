/*
 * Steps an application frame by frame and feeds it input in between. Steps that take time come
 * down to Frame, which lets a subclass wait first, advances the application by a fixed time and
 * throws what the engine has reported. Waiting steps test a condition between frames and give up
 * after 60 game seconds; pointer and key steps feed an event and then run a frame for it to be
 * handled. Start builds the application and Close ends it, so frames can run only between the two.
 */
#include "support/driver/driver.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace Testing {
namespace {

// A window's opening bounce stands still for a frame where it turns round.
constexpr int KFramesAtRest = 3;
// The limit for each direction in ScrollTo, not for both together.
constexpr int KMostNotches = 400;

// Rounds to the nearest frame, so that a product just below a whole number does not lose one. A
// time under half a frame gives 0.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Time::KFramesPerSecond));
}

// Where it is, if a tap there would reach it.
std::optional<Vec2> ReachablePoint(std::string_view query) {
    const std::vector<Sighting> sightings = See(query);
    if (sightings.empty() || Foremost(sightings).cover) return std::nullopt;
    return Foremost(sightings).point;
}

}  // namespace

Driver::Driver(DriverOptions options) : mOptions(std::move(options)) {
    // The last argument says whether to replace a value that is already set: a video driver from
    // the environment is kept, the audio driver is replaced.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Written back into the options, so DataDir and each later Start use the same folder.
    if (mOptions.dataDir.empty()) mOptions.dataDir = mScratch.Path();
    // OnStarted is not called here, because during this constructor a virtual call would not reach
    // a subclass. The subclass calls its own.
    Start();
}

Driver::~Driver() = default;

void Driver::Start() {
    Engine::SetPrivateFolder(mOptions.dataDir);
    mApplication.emplace(Engine::ApplicationOptions{.isHeadless = true});
    Screen::SetSize(mOptions.screenSize);
    // Seeds afresh at each start, so a restarted program draws from the beginning of the same
    // random sequence.
    Random::Seed(mOptions.seed);
    Time::SetWallClock(mOptions.startTime);
    Device::SetWebPageOpener([this](const std::string& url) {
        if (!mHasBrowser) return false;
        mOpenedPages.push_back(url);
        return true;
    });
}

void Driver::Close() {
    // The application goes first, so that errors reported while it shuts down are thrown as well.
    mApplication.reset();
    ThrowReportedErrors();
}

void Driver::Restart() {
    // Read before Close; Start then sets the clock to this time.
    if (mApplication) mOptions.startTime = Time::WallClock();
    Close();
    Start();
    OnStarted();
}

Ref<Node> Driver::Show(std::string_view layout) {
    // Later layouts share the canvas that the first one made.
    if (!mCanvas) {
        mCanvas = Node::Create("DriverCanvas");
        mCanvas->Add<Canvas>();
    }
    const Ref<Node> copy = Engine::Instantiate(layout, mCanvas);
    if (!copy) throw DriverError(fmt::format("there is no layout {}", layout));
    Frame();
    return copy;
}

// ---- Failures

void Driver::Fail(const std::string& reason) {
    throw DriverError(fmt::format("{}. At {:.1f} s the screen reads:\n{}", reason, Time::Now(), Describe(SeeTexts())));
}

void Driver::ThrowReportedErrors() {
    // Expected errors stay in the trap, where ErrorsDuring collects them.
    if (mExpectsErrors) return;
    const std::vector<std::string> errors = mErrors.Take();
    if (!errors.empty()) throw DriverError(fmt::format("the engine reported: {}", fmt::join(errors, "\n")));
}

std::vector<std::string> Driver::ErrorsDuring(const std::function<void()>& steps) {
    // Throws older errors now, so that they are not taken for results of these steps.
    ThrowReportedErrors();
    mExpectsErrors = true;
    steps();
    mExpectsErrors = false;
    return mErrors.Take();
}

// ---- Time

void Driver::Frame() {
    BeforeFrame();
    mApplication->Step(Time::KFrameTime);
    ThrowReportedErrors();
}

void Driver::Wait(float seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) Frame();
}

void Driver::Until(const std::function<bool()>& condition, std::string_view description) {
    // Tests before the first frame, so a condition that already holds costs no time, and once more
    // after the last frame before giving up.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == FramesIn(KPatienceSeconds)) Fail(fmt::format("waited in vain until {}", description));
        Frame();
    }
}

void Driver::Until(std::string_view query) {
    Until([&] { return Sees(query); }, fmt::format("\"{}\" is in view", query));
}

void Driver::UntilGone(std::string_view query) {
    Until([&] { return !Sees(query); }, fmt::format("\"{}\" is gone", query));
}

void Driver::UntilReady(std::string_view query) {
    Until(query);
    // What never comes to rest, such as a bobbing button, is ready once it has been within reach for a while.
    constexpr int KFramesInReach = 2 * Time::KFramesPerSecond;
    std::optional<Vec2> last;
    int framesAtRest = 0;
    int framesInReach = 0;
    const auto isReady = [&] {
        const std::optional<Vec2> point = ReachablePoint(query);
        // Counts steps of less than half a pixel between successive frames. The first sighting has
        // nothing to compare with, so a still node gives 0, 1, 2, 3 and is ready at the fourth. A
        // cover or a jump starts the count again.
        framesAtRest = point && last && glm::distance(*point, *last) < 0.5f ? framesAtRest + 1 : 0;
        framesInReach = point ? framesInReach + 1 : 0;
        last = point;
        return framesAtRest >= KFramesAtRest || framesInReach >= KFramesInReach;
    };
    // The description is built before the wait starts, hence "first seen".
    Until(isReady, fmt::format("\"{}\" is uncovered; it was first seen as\n{}", query, Describe(See(query))));
}

// ---- The pointer

void Driver::Press(Vec2 point) {
    mPointer = point;
    // Driver points count from the top left, while the input takes them flipped; mPointer keeps
    // the unflipped one.
    Input::FeedPointerDown(FlipY(point));
    Frame();
}

void Driver::MoveTo(Vec2 point, float seconds) {
    const Vec2 from = mPointer;
    // At least one frame, so a move in 0 seconds still arrives. Over four frames the pointer is at
    // 1/4, 1/2, 3/4 and then exactly at the end.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        mPointer = glm::mix(from, point, static_cast<float>(frame) / static_cast<float>(frames));
        Input::FeedPointerMove(FlipY(mPointer));
        Frame();
    }
}

void Driver::Release() {
    Input::FeedPointerUp(FlipY(mPointer));
    Frame();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Click(std::string_view query) {
    UntilReady(query);
    Tap(query);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds, float restSeconds) {
    Press(from);
    MoveTo(to, seconds);
    // A rest of 0 runs no frame, so the release directly follows the last movement.
    Wait(restSeconds);
    Release();
}

void Driver::Scroll(Vec2 point, float notches) {
    mPointer = point;
    Input::FeedPointerMove(FlipY(point));
    // The sign turns because the driver counts notches towards a list's end as positive.
    Input::FeedWheel(-notches);
    Frame();
}

void Driver::ScrollTo(std::string_view query, std::optional<Vec2> point) {
    for (const float direction : {1.0f, -1.0f}) {
        for (int notch = 0; notch < KMostNotches; ++notch) {
            // Looks before each notch, so nothing moves if the query is already within reach.
            if (ReachablePoint(query)) return;
            Scroll(point.value_or(Screen::Bounds().Center()), direction);
        }
    }
    Fail(fmt::format("scrolling did not bring \"{}\" into view", query));
}

// ---- The keyboard

void Driver::Type(std::string_view text) {
    if (!Input::Focus()) Fail("no text input has the focus; tap one first");
    Input::FeedText(std::string(text));
    Frame();
}

void Driver::Key(TKey key) {
    Input::FeedKey(key);
    Frame();
}

void Driver::Fill(std::string_view query, std::string_view text) {
    Click(query);
    const Ref<TextInput> input = Input::Focus().As<TextInput>();
    if (!input) Fail(fmt::format("\"{}\" is no text input", query));
    Input::FeedKey(TKey::EEnd);
    // One backspace for each character, from the end. No frame runs until Type, which handles the
    // deletion and the new text together.
    for (int left = input->Length(); left > 0; --left) Input::FeedKey(TKey::EBackspace);
    Type(text);
}

// ---- Looking

Sighting Driver::Look(std::string_view query) const {
    const std::vector<Sighting> sightings = See(query);
    if (!sightings.empty()) return Foremost(sightings);
    // Nothing is in view, so the rest only finds the reason to report, taken from the first node
    // of that name.
    const std::vector<Ref<Node>> unseen = FindNodes(query);
    if (unseen.empty()) Fail(fmt::format("nothing is called \"{}\"", query));
    const Node& node = *unseen.front();
    Fail(fmt::format("\"{}\" is not in view: {} is {}", query, node.Path(),
                     node.IsActiveInHierarchy() ? "off the screen, clipped, empty or transparent" : "inactive"));
}

Ref<Node> Driver::Find(std::string_view query) const {
    if (Sees(query)) return Look(query).node;
    const std::vector<Ref<Node>> unseen = FindNodes(query);
    // With no node at all, Look is called for its failure message and does not return.
    return unseen.empty() ? Look(query).node : unseen.front();
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const Sighting& sighting : SeeTexts()) texts.push_back(sighting.text);
    return texts;
}

std::string Driver::Tree(std::string_view query) const {
    // Find also gives nodes out of view, so a hidden part can be printed by naming it.
    if (!query.empty()) return DescribeTree(*Find(query));
    std::string lines;
    for (const auto& root : Engine::World::Current().Roots()) {
        if (root->IsActive()) lines += DescribeTree(*root);
    }
    return lines;
}

void Driver::Shot(const std::filesystem::path& file) {
    mApplication->SaveScreenshot(file);
    ThrowReportedErrors();
}

}  // namespace Testing

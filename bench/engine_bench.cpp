#include "engine/engine.h"
#include "engine/graphics/renderer/renderer.h"
#include "engine/platform/window.h"
#include "measure.h"

namespace Bench {
namespace {

using Engine::Application;

// 35 balls, 300 particles, 40 labels and 2,000 inactive nodes, once its particles fly and its art is rasterised.
void OpenBusyScene(Application& application) {
    application.GetWorld().LoadScene("Busy");
    for (int frame = 0; frame < 2 * Time::KFramesPerSecond; ++frame) application.GetWorld().Step(Time::KFrameTime);
    application.Capture();
}

// All of a frame but the work of SDL, which would drown out the rest.
void RunFrameWithoutSubmitting(Application& application) {
    application.Step();
    application.GetWindow().GetRenderer().Gather();
}

MEASURE(BusyFrame) {
    Application application({});
    OpenBusyScene(application);
    Report("busy frame, against bare SDL replaying its draw calls", CompareWithReplay(application), 1.25);
    Report("draw calls of that frame", DrawCallCount(application), 40);
}

// Inactive nodes cost nothing: with their holder switched off the frame cannot even reach them.
MEASURE(IdleWork) {
    Application application({.isHeadless = true});
    OpenBusyScene(application);
    constexpr int KManyRounds = 501;
    const auto frame = [&] { RunFrameWithoutSubmitting(application); };

    const Ref<Node> holder = Node::FindInScene("Canvas/Inactive");
    const auto switchHolder = [&] { holder->SetActive(!holder->IsActive()); };
    Report("engine's own work with 2,000 inactive nodes, against none",
           Compare(frame, frame, KManyRounds, switchHolder), 1.1);

    const auto labels = application.GetWorld().FindAll<Text>();
    const auto frameWithNewTexts = [&] {
        for (const Ref<Text>& label : labels) label->SetText(std::to_string(Time::FrameCount() * 1000));
        frame();
    };
    Report("the same with texts unchanged, against all changed", Compare(frame, frameWithNewTexts, KManyRounds), 1);
}

MEASURE(Sleep) {
    constexpr float KSeconds = 2;
    Application application({});
    application.GetWorld().LoadScene("Still");
    application.Capture();
    Timer::After(KSeconds, Device::Quit);

    const double before = ThreadMilliseconds();
    application.Run();
    Report("main thread at work on a still screen, against the clock",
           {ThreadMilliseconds() - before, KSeconds * 1e3, "ms"}, 0.25);
}

}  // namespace
}  // namespace Bench

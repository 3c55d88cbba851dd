// Shows every widget of the engine, particles and models on the stage, for looking at a change to the renderer.

#include <CLI/CLI.hpp>

#include <atomic>

#include "engine/engine.h"
#include "engine/graphics/effects/line.h"
#include "engine/platform/application.h"
#include "engine/resources/resource_files.h"

namespace {

std::atomic<bool> sHasFailed = false;

struct Request {
    Engine::ApplicationOptions options{.title = "Quellstar showcase"};
    float seconds = 0;
    std::string screenshot;
};

// Lines are drawn through points that code gives: here a band around the stage's figures and a patch below them. Both
// lie on the ground, so they go before whatever stands on it.
void OutlineTheStage() {
    const Ref<Node> stage = Node::FindInScene("Stage");
    const std::vector<Vec3> corners{{-13, 0.1f, -11}, {13, 0.1f, -11}, {13, 0.1f, 7}, {-13, 0.1f, 7}};
    const Ref<Engine::Line> band = Node::Create("Band", stage.Get())->Add<Engine::Line>();
    band->mPoints = corners;
    band->mPoints.push_back(corners.front());
    band->mWidth = 0.4f;
    band->SetStageOrder(-1);
    band->SetColor(Color{0.95f, 0.78f, 0.38f});
    const Ref<Engine::Line> patch = Node::Create("Patch", stage.Get())->Add<Engine::Line>();
    patch->mPoints = corners;
    patch->mIsFilled = true;
    patch->SetStageOrder(-1);
    patch->SetColor(Color{0.1f, 0.08f, 0.25f}.WithAlpha(0.35f));
}

void Show(const Request& request) {
    Engine::Application application(request.options);
    application.GetWorld().LoadScene("Showcase");
    OutlineTheStage();
    if (request.options.isHeadless) {
        while (Time::Now() < request.seconds) application.Step();
    } else {
        if (request.seconds > 0) Timer::After(request.seconds, Device::Quit);
        application.Run();
    }
    if (!request.screenshot.empty()) application.SaveScreenshot(request.screenshot);
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App commandLine("Shows the engine's widgets.");
    commandLine.add_flag("--headless", request.options.isHeadless, "Open no window");
    commandLine.add_option_function<std::pair<float, float>>(
        "--window", [&](const auto& size) { request.options.windowSize = Vec2(size.first, size.second); },
        "The window's width and height");
    commandLine.add_option("--seconds", request.seconds, "End after this time");
    commandLine.add_option("--shot", request.screenshot, "Save the last frame as this PNG file");
    CLI11_PARSE(commandLine, argc, argv);

    Engine::ResourceFiles::SetOverlay(QUELLSTAR_SHOWCASE_RESOURCES);
    Engine::SetErrorObserver([](std::string_view) { sHasFailed = true; });
    Engine::Guarded([&] { Show(request); });
    return sHasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/art/sprite.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace Engine {

class Window;

struct ApplicationOptions {
    std::string title = "Quellstar";
    // The path of the window's icon among the sprites.
    std::string icon = "Images/icon";
    // The caller steps the frames. Nothing is drawn and no window is opened, but a hidden one for screenshots.
    bool isHeadless = false;
    // In pixels. By default a window fits the desktop, and a headless one has the screen's size.
    std::optional<Vec2> windowSize;
};

// One run of a program: the world, the frame loop around it, and the window, which opens with the first frame drawn.
//
//     Application application({});
//     application.GetWorld().LoadScene("BoostScene");
//     application.Run();
class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();

    World& GetWorld() { return mWorld; }

    // Frames in real time, sleeping between them, until the window is closed, Device::Quit is called or Stop. Throws
    // EngineError when no window can be opened.
    void Run();
    // Ends Run after its frame. Safe from any thread.
    void Stop() { mIsStopping = true; }

    // One frame that covers this much game time: input, update, layout, draw (unless headless), end of frame.
    void Step(float seconds = Time::KFrameTime);

    // The screen as it is now, with all its art, at the window's resolution.
    Bitmap Capture();
    // The same as a PNG file. Throws EngineError when it cannot be written.
    void SaveScreenshot(const std::filesystem::path& file);

    // Opens it if need be.
    Window& GetWindow();

private:
    void HandleEvents();
    void ChangeFocus(bool hasFocus);

    ApplicationOptions mOptions;
    std::unique_ptr<Window> mWindow;
    std::optional<bool> mHasFocus;  // Unknown until the window first has it.
    std::atomic<bool> mIsStopping = false;
    World mWorld;
};

}  // namespace Engine

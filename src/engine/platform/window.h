#pragma once

#include <memory>

#include "engine/platform/application.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

class Renderer;

// The program's one window with its renderer; the application owns it. A headless one is on no desktop.
class Window {
public:
    // Throws EngineError when it cannot be opened.
    explicit Window(const ApplicationOptions& options);
    ~Window();

    // Whether a window is open on a real display.
    static bool IsOnDesktop();

    Renderer& GetRenderer() { return *mRenderer; }
    // Shows what was drawn, unless that is what the window already shows.
    void Present();

    Vec2 Size() const;
    bool IsMinimised() const;
    // From a mouse position to the game's screen.
    Vec2 ToScreen(Vec2 windowPoint) const;

private:
    struct Video {
        explicit Video(bool isHeadless);
        ~Video();
    };
    struct Destroyer {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
    };

    void Open(const ApplicationOptions& options, int antiAliasingSamples);
    void ShowIcon(const std::string& spritePath);

    Video mVideo;
    std::unique_ptr<SDL_Window, Destroyer> mWindow;
    std::unique_ptr<SDL_Renderer, Destroyer> mTarget;
    std::unique_ptr<Renderer> mRenderer;
    bool mHasVerticalSync = false;
};

// Throws EngineError when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace Engine

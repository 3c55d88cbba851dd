/*
 * Opens the SDL window with its renderer, presents frames and converts mouse positions to the
 * game's screen. The constructor starts the video subsystem, orders the first pictures, opens a
 * hidden window, hands the pictures to the renderer and, on a desktop, shows the window. Present
 * is then called for each frame and also applies the preferences that concern the display. The
 * members are declared so that they are destroyed in reverse: the renderer, its SDL renderer, the
 * window and at last the video subsystem.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/graphics/renderer/renderer.h"
#include "engine/platform/core_kept_free.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

// Leaves room for the title bar.
constexpr float KShareOfDesktop = 0.9f;
constexpr float KSmallestWindowScale = 0.2f;
constexpr int KIconSide = 128;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// It borrows the bitmap's pixels.
SurfacePtr SurfaceOf(const Bitmap& bitmap) {
    const int pitch = static_cast<int>(bitmap.width * Bitmap::KPixelBytes);
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                               Bitmap::KPixelBytes * CHAR_BIT, pitch, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

Vec2 SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (!Window::IsOnDesktop() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
    const Vec2 scales = Vec2(desktop.w, desktop.h) * KShareOfDesktop / Screen::Size();
    // On a desktop of 1920 by 1080, a screen of 1080 by 1920 gives the scales 1.6 and 0.50625,
    // hence a window of 547 by 972. The limit of 1 keeps a small screen from being enlarged.
    return glm::round(Screen::Size() * std::min({scales.x, scales.y, 1.0f}));
}

glm::ivec2 SizeToOpen(const ApplicationOptions& options) {
    return options.windowSize.value_or(SizeThatFitsDesktop());
}

}  // namespace

Window::Video::Video(bool isHeadless) {
    if (isHeadless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Goes back to the environment's choice, if there is one. A driver named there passes the
        // check below even when it shows nothing.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // A headless run leaves SIGINT and SIGTERM alone; otherwise SDL turns them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isHeadless ? "1" : "0");
    // The click that gives the window the focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw EngineError(fmt::format("There is no display: {}", SDL_GetError()));

    // SDL falls back on a driver that shows nothing, where the game would seem to hang.
    if (!IsOnDesktop() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw EngineError("There is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Destroyer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Destroyer::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

Window::Window(const ApplicationOptions& options) : mVideo(options.isHeadless) {
    // The graphics driver takes about as long to start as a large picture to rasterise, so the pictures of the first
    // frame are rasterised meanwhile.
    const std::unique_ptr<RenderResources> firstArt = Renderer::OrderArtAhead(SizeToOpen(options));
    const int samples = Device::Prefer().antiAliasingSamples;
    Open(options, samples);
    // Where multisampling yields no renderer or only a software one, everything is opened again
    // without it. A request for 0 samples is not repeated.
    if (samples > 0 && (!mTarget || mRenderer->Resources().isSoftware)) Open(options, 0);
    if (!mTarget) throw EngineError(fmt::format("Cannot open a window: {}", SDL_GetError()));
    mRenderer->Adopt(*firstArt);

    if (!IsOnDesktop()) return;
    // For the default screen this is 216 by 384.
    const glm::ivec2 smallest = Screen::Size() * KSmallestWindowScale;
    SDL_SetWindowMinimumSize(mWindow.get(), smallest.x, smallest.y);
    ShowIcon(options.icon);
    SDL_ShowWindow(mWindow.get());
}

Window::~Window() = default;

void Window::Open(const ApplicationOptions& options, int antiAliasingSamples) {
    // On a second call the old renderers have to go before the window that they draw to is
    // replaced.
    mRenderer.reset();
    mTarget.reset();
    // SDL reads these attributes when it creates a window, so they are set before that.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, antiAliasingSamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, antiAliasingSamples);

    // Hidden at first, since SDL makes the window anew when it has chosen a renderer.
    const glm::ivec2 size = SizeToOpen(options);
    mWindow.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (mWindow) {
        // The driver's threads start meanwhile.
        const CoreKeptFree coreOfMainThread;
        mTarget.reset(SDL_CreateRenderer(mWindow.get(), -1, 0));
    }
    if (mTarget) mRenderer = std::make_unique<Renderer>(mTarget.get());
}

void Window::ShowIcon(const std::string& spritePath) {
    const SpritePtr sprite = LoadSprite(spritePath);
    // The rasterised bitmap is a temporary that lives until the end of this statement, as long as
    // the surface that borrows its pixels. Without a sprite the window keeps its default icon.
    if (sprite) SDL_SetWindowIcon(mWindow.get(), SurfaceOf(sprite->Rasterise(KIconSide, KIconSide)).get());
}

bool Window::IsOnDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null until the video subsystem has started, which counts as no desktop.
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

void Window::Present() {
    const Device::Preferences& wanted = Device::Prefer();
    // Remembers the wish and calls SDL only when it differs from the last one.
    if (std::exchange(mHasVerticalSync, wanted.hasVerticalSync) != wanted.hasVerticalSync) {
        SDL_RenderSetVSync(mTarget.get(), mHasVerticalSync);
    }
    wanted.keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (!mRenderer->HasUnpresentedFrame()) return;
    SDL_RenderPresent(mTarget.get());
    mRenderer->NotePresented();
}

Vec2 Window::Size() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(mWindow.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

// By the window's size, not the renderer's: on a dense display a mouse position counts several pixels as one.
Vec2 Window::ToScreen(Vec2 windowPoint) const {
    // Half a pixel is added to aim at the pixel's middle: position (0, 0) is looked up as (0.5,
    // 0.5).
    return Viewport::Letterboxed(Size()).ToScreen(windowPoint + 0.5f);
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (IMG_SavePNG(SurfaceOf(bitmap).get(), file.c_str()) != 0) {
        throw EngineError(fmt::format("Cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

}  // namespace Engine

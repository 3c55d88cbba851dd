/*
 * Runs the program's frames: Run paces them in real time and Step carries out one. A step feeds
 * window events to Input and dispatches them with NodeAt as the hit test, then updates the world,
 * settles the layout and draws, so the picture shows the effect of the same frame's input.
 * GetWindow makes the window on demand, so HandleEvents has nothing to read until a frame has been
 * drawn. The focus that the events report decides whether Run steps the world or merely keeps
 * listening.
 */
#include "engine/platform/application.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/graphics/hit_test.h"
#include "engine/graphics/renderer/renderer.h"
#include "engine/input/input.h"
#include "engine/layout/layout_element.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace Engine {
namespace {

void FeedKeyPress(const SDL_Keysym& key) {
    static const std::map<SDL_Keycode, TKey> KKeys = {{SDLK_ESCAPE, TKey::EEscape},
                                                      {SDLK_RETURN, TKey::EEnter},
                                                      {SDLK_KP_ENTER, TKey::EEnter},
                                                      {SDLK_TAB, TKey::ETab},
                                                      {SDLK_BACKSPACE, TKey::EBackspace},
                                                      {SDLK_DELETE, TKey::EDelete},
                                                      {SDLK_LEFT, TKey::ELeft},
                                                      {SDLK_RIGHT, TKey::ERight},
                                                      {SDLK_UP, TKey::EUp},
                                                      {SDLK_DOWN, TKey::EDown},
                                                      {SDLK_HOME, TKey::EHome},
                                                      {SDLK_END, TKey::EEnd},
                                                      {SDLK_BACKQUOTE, TKey::EBackQuote}};
    const bool isPaste = (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
    if (isPaste) return Input::FeedText(Device::ClipboardText());
    // Other keys are dropped here; the characters they type arrive separately as SDL_TEXTINPUT.
    if (const auto known = KKeys.find(key.sym); known != KKeys.end()) Input::FeedKey(known->second);
}

void FeedInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::FeedPointerMove(window.ToScreen({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 position = window.ToScreen({event.button.x, event.button.y});
            return event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPointerDown(position)
                                                     : Input::FeedPointerUp(position);
        }
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_KEYDOWN: return FeedKeyPress(event.key.keysym);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        default: return;
    }
}

Ref<Node> NodeAt(Vec2 screenPoint) {
    const Ref<Graphic> graphic = GraphicAt(screenPoint);
    return graphic ? &graphic->GetNode() : nullptr;
}

}  // namespace

Application::Application(ApplicationOptions options) : mOptions(std::move(options)) {
    // Otherwise the allocator raises this limit to the largest bitmap freed, and every worker then keeps its megabytes.
    constexpr int KSmallestBlockGivenBack = 256 << 10;
    // Setting the limit by hand also stops the allocator from adjusting it. Blocks from 262144
    // bytes up, such as a bitmap of 256 by 256 pixels at 4 bytes each, get a mapping of their own
    // that returns to the system when freed.
    mallopt(M_MMAP_THRESHOLD, KSmallestBlockGivenBack);
}

// Defined here because the header only declares Window, and destroying the unique_ptr needs the
// complete type.
Application::~Application() = default;

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<float>;

    Clock::time_point due = Clock::now();
    Clock::time_point lastStart = due;
    while (!Device::IsQuitting() && !mIsStopping) {
        const Clock::time_point start = Clock::now();
        // An empty optional also differs from false, so a focus that is still unknown counts as
        // having it. Without focus the events are still read, or neither its return nor a request
        // to quit would be noticed.
        if (mHasFocus != false || Device::Prefer().runsInBackground) {
            Step(Duration(start - lastStart).count());
        } else {
            HandleEvents();
        }
        // This moves on during a pause as well, so the first step after it covers one turn of the
        // loop and not the whole absence.
        lastStart = start;

        // Frames keep their beat, but one that ran late is not made up for.
        const Duration frameTime(1.0f / static_cast<float>(std::max(Device::Prefer().targetFrameRate, 1)));
        // At 50 frames a second, a frame due at 100 ms that ends at 112 is followed by one at 120;
        // if it ends at 135, the next starts at once and the beat goes on from 135.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(frameTime), Clock::now());
        if (mWindow && !mOptions.isHeadless) {
            // A frame that waits for art begins as soon as it is made.
            due = mWindow->GetRenderer().AwaitNextFrame(due);
        } else {
            std::this_thread::sleep_until(due);
        }
    }
}

void Application::Step(float seconds) {
    mWorld.BeginFrame(seconds);
    HandleEvents();
    Guarded(Device::FollowWebPageOpeners);
    Input::Dispatch(NodeAt);
    mWorld.Update();
    Guarded(RunLayoutPass);
    // The first drawn step opens the window in this test, so mWindow is set inside the block. A
    // minimised window skips only the drawing; the world has already been updated.
    if (!mOptions.isHeadless && !GetWindow().IsMinimised()) {
        mWindow->GetRenderer().DrawFrame();
        mWindow->Present();
    }
    mWorld.EndFrame();
}

void Application::HandleEvents() {
    if (!mWindow || mOptions.isHeadless) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) Device::Quit();
        if (event.type == SDL_RENDER_DEVICE_RESET) mWindow->GetRenderer().ForgetTextures();
        // Here only the contents of render targets are lost and the textures remain, unlike after
        // the device reset above.
        if (event.type == SDL_RENDER_TARGETS_RESET) mWindow->GetRenderer().ForgetPicture();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            mWindow->GetRenderer().LoseWindow();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ChangeFocus(true);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ChangeFocus(false);
        FeedInput(event, *mWindow);
    }
}

// The first focus is not a regained one, so the game is not told of it.
void Application::ChangeFocus(bool hasFocus) {
    // A loss before any gain leaves the focus unknown, so Run keeps stepping a window that never
    // had it.
    if (!mHasFocus && !hasFocus) return;
    const bool isChange = mHasFocus.has_value() && *mHasFocus != hasFocus;
    mHasFocus = hasFocus;
    if (isChange) mWorld.SendFocus(hasFocus);
}

Window& Application::GetWindow() {
    // A headless window cannot be resized, so it is opened anew for another screen.
    const bool followsScreen = mOptions.isHeadless && !mOptions.windowSize;
    // The screen's size may be fractional, so it is rounded down before it is compared with the
    // window's. Resetting destroys the old window, so a reference from an earlier call must not be
    // kept across this one.
    if (mWindow && followsScreen && mWindow->Size() != glm::floor(Screen::Size())) mWindow.reset();
    if (!mWindow) mWindow = std::make_unique<Window>(mOptions);
    return *mWindow;
}

Bitmap Application::Capture() {
    // Changes made since the last step may still be waiting for their layout, and would be
    // captured at their old sizes.
    RunLayoutPass();
    Renderer& renderer = GetWindow().GetRenderer();
    renderer.DrawExactFrame();
    return renderer.ReadScreen();
}

void Application::SaveScreenshot(const std::filesystem::path& file) {
    SavePng(Capture(), file);
}

}  // namespace Engine

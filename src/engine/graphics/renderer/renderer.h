#pragma once

#include <chrono>

#include "engine/graphics/renderer/kept_picture.h"
#include "engine/graphics/renderer/scene_painter.h"

namespace Engine {

// Draws the current world with an SDL renderer, which must outlive it. A frame is drawn only where it differs from
// the last one.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target) : mTarget(target), mResources(target), mPicture(target) {}

    // Orders the rasters that the current world's next frame wants in a window of that size, before the window can
    // draw: a graphics driver takes about as long to start as a large picture to rasterise. A renderer adopts them.
    static std::unique_ptr<RenderResources> OrderArtAhead(Vec2 windowSize);
    void Adopt(RenderResources& ahead) { mResources.sprites.Adopt(ahead.sprites); }

    // With whatever art is ready. Where the window shows a whole frame and this one would show much of its art missing,
    // as a window that has just opened does, the window keeps the last frame for a few frames while the workers make
    // the art, so that the new one appears whole. When the frame shows all its art and no raster is under way, it goes
    // on to order the art that was asked for ahead (see art_ahead.h).
    void DrawFrame();
    // Sleeps until the next frame is due; while the window keeps an older frame for one that misses art, only until
    // that art is made, where that is sooner, and meanwhile takes into the texture pages what is made. When it woke.
    std::chrono::steady_clock::time_point AwaitNextFrame(std::chrono::steady_clock::time_point due);
    // Waits until all art of the frame has its full resolution, and puts the frame on the window even if it shows
    // nothing new.
    void DrawExactFrame();
    // The game's screen as it was just drawn, without the bars around it.
    Bitmap ReadScreen() const;
    // Whether the window holds a frame that shows something new, which has not been presented.
    bool HasUnpresentedFrame() const { return mPicture.IsUnpresented(); }
    void NotePresented() { mPicture.NotePresented(); }
    // The window lost what it showed, as when it was covered.
    void LoseWindow() {
        mPicture.LoseWindow();
        mIsPictureWhole = false;
    }

    Viewport CurrentViewport() const;
    // After the graphics device was reset.
    void ForgetTextures();
    // After the renderer's target textures lost their pixels.
    void ForgetPicture() {
        mPicture.Forget();
        mIsPictureWhole = false;
    }

    // For tests and benchmarks.
    SDL_Renderer* Target() const { return mTarget; }
    RenderResources& Resources() { return mResources; }
    const KeptPicture& Picture() const { return mPicture; }
    KeptPicture& Picture() { return mPicture; }
    // The first half of drawing: fills the draw list.
    void Gather(bool isExact = false);

private:
    // Fills the draw list with what the graphics of the world draw.
    static void Paint(RenderResources& resources, const Viewport& viewport);
    void Submit();
    void MakeArtAhead();
    // Whether the window may keep the last frame for one that misses much of its art.
    bool MayHold() const;

    SDL_Renderer* mTarget;
    RenderResources mResources;
    KeptPicture mPicture;
    // Of going through the subtrees whose art is made ahead: each is gone through in turn, again after the frames
    // drawn since have rasterised something, once the screen has been at rest for a moment.
    struct RoundAhead {
        size_t next = SIZE_MAX;
        int passes = 0;  // Of the next subtree.
        int64_t rastersDrawn = -1;
        int64_t requests = -1;
        int framesAtRest = 0;  // In a row, with all their art and no raster under way.
    };
    RoundAhead mRoundAhead;
    // Whether the window shows a frame with all its art at its own size, which a frame that misses art may stand in
    // for a moment.
    bool mIsPictureWhole = false;
    int mFramesHeld = 0;
};

}  // namespace Engine

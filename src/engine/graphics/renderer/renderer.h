#pragma once

#include "engine/graphics/renderer/scene_painter.h"

namespace Engine {

// Draws the current world with an SDL renderer, which must outlive it.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target) : mTarget(target), mResources(target) {}

    // With whatever art is ready.
    void DrawFrame();
    // Waits until all art of the frame has its full resolution.
    void DrawExactFrame();
    // The game's screen as it was just drawn, without the bars around it.
    Bitmap ReadScreen() const;

    Viewport CurrentViewport() const;
    // After the graphics device was reset.
    void ForgetTextures();

    // For tests and benchmarks.
    SDL_Renderer* Target() const { return mTarget; }
    RenderResources& Resources() { return mResources; }
    // The first half of drawing: fills the draw list.
    void Gather(bool isExact = false);

private:
    void Submit();

    SDL_Renderer* mTarget;
    RenderResources mResources;
};

}  // namespace Engine

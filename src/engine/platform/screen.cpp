/*
 * Holds the run's screen size and, when it changes, refits each canvas of the current world.
 */
#include "engine/platform/screen.h"

#include "engine/core/per_run.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/world.h"

namespace Engine::Screen {
namespace {

PerRun<Vec2> sSize{KDefaultSize};

}  // namespace

Vec2 Size() {
    return *sSize;
}

void SetSize(Vec2 size) {
    // Put as a negation so that NaN, which fails every comparison, is refused too.
    if (!(size.x >= 1 && size.y >= 1)) throw EngineError("A screen needs at least one pixel");
    sSize = size;
    TreeChanges::NotePlacement();
    if (!World::Exists()) return;
    for (const Ref<Canvas>& canvas : World::Current().FindAll<Canvas>()) canvas->FitToScreen();
}

}  // namespace Engine::Screen

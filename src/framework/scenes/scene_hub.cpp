/*
 * Holds the one installed hub for the run, and throws when it is asked for too early.
 */
#include "framework/scenes/scene_hub.h"

#include "engine/engine.h"

namespace Obrim {
namespace {

PerRun<std::shared_ptr<SceneHub>> sSceneHub;

}  // namespace

SceneHub& SceneHub::Instance() {
    if (!*sSceneHub) throw EngineError("no scene hub is installed");
    return **sSceneHub;
}

void SceneHub::Install(std::shared_ptr<SceneHub> hub) {
    sSceneHub = std::move(hub);
}

}  // namespace Obrim

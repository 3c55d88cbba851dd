/*
 * Keeps a table of scene factories by full class name and, at launch, makes the start scene and
 * hands it to the director.
 */
#include "framework/scenes/app_delegate.h"

#include <spdlog/spdlog.h>

#include <map>

#include "framework/scenes/director.h"
#include "framework/scenes/main_component.h"

namespace Obrim {
namespace {

PerRun<std::map<std::string, std::function<ScenePtr()>>> sSceneClasses;

}  // namespace

void AppDelegate::RegisterScene(std::string className, std::function<ScenePtr()> create) {
    // A second registration under the same name replaces the first.
    sSceneClasses->insert_or_assign(std::move(className), std::move(create));
}

bool AppDelegate::ApplicationDidFinishLaunching() {
    spdlog::info("Start Scene is {}", *Main::sStartSceneName);
    // The start name comes without its namespace: "BoostScene" is looked up as "Obrim.BoostScene".
    const auto sceneClass = sSceneClasses->find("Obrim." + *Main::sStartSceneName);
    if (sceneClass == sSceneClasses->end()) throw EngineError("no scene class is named " + *Main::sStartSceneName);
    Director::Instance().ReplaceScene(sceneClass->second());
    return true;
}

}  // namespace Obrim

#include <gmock/gmock.h>

#include "data/cfg_mgr.h"
#include "engine/templates/plan.h"
#include "engine/world_fixture.h"
#include "framework/text/translator.h"

namespace {

using Layouts = Engine::WorldTest;

void ExpectRowsForKeys(const Engine::NodePlan& node) {
    for (const Engine::ComponentPlan& component : node.components) {
        const Engine::PlanAttribute* key = component.attributes.Find("key");
        if (!key) continue;
        EXPECT_TRUE(Obrim::Translator::Instance().GetLanguageRecord(key->value))
            << component.place << ": no text has the key " << key->value;
    }
    for (const Engine::NodePlan& child : node.children) ExpectRowsForKeys(child);
}

TEST_F(Layouts, EveryOneBuildsAndItsKeysHaveTexts) {
    CfgMgr::SupplyTranslator();
    Obrim::Translator::Instance().ReloadLanguage();

    const std::vector<std::string> paths = Engine::AllTemplatePaths();
    ASSERT_THAT(paths, testing::Contains("Prefabs/Main/Canvas"));
    for (const std::string& path : paths) {
        try {
            Engine::LoadTemplate(path)->Check();
            ExpectRowsForKeys(*Engine::ReadPlan(path));
        } catch (const EngineError& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
}

}  // namespace

/*
 * Builds the layouts and looks up the texts they refer to, so that a missing piece shows here and
 * not in play. The first test walks all template paths, checking the built template and then the
 * plan it was read from. The second covers effects whose names are assembled in code.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/cfg_mgr.h"
#include "engine/templates/plan.h"
#include "engine/world_fixture.h"
#include "framework/text/translator.h"

namespace {

using Layouts = Engine::WorldTest;

// A label's key, and the hint of a box to type in.
void ExpectRowsForKeys(const Engine::NodePlan& node) {
    // Goes through the node's own components and then its children, so one call on the root covers
    // a whole layout.
    for (const Engine::ComponentPlan& component : node.components) {
        for (const char* attribute : {"key", "placeholder"}) {
            const Engine::PlanAttribute* key = component.attributes.Find(attribute);
            // A component may lack either attribute; just those present need a row.
            if (!key) continue;
            EXPECT_TRUE(Obrim::Translator::Instance().GetLanguageRecord(key->value))
                << component.place << ": no text has the key " << key->value;
        }
    }
    for (const Engine::NodePlan& child : node.children) ExpectRowsForKeys(child);
}

TEST_F(Layouts, EveryOneBuildsAndItsKeysHaveTexts) {
    // The translator needs its source before it can reload, and the lookups need the reload.
    CfgMgr::SupplyTranslator();
    Obrim::Translator::Instance().ReloadLanguage();

    const std::vector<std::string> paths = Engine::AllTemplatePaths();
    // An empty list would let the loop pass without checking anything.
    ASSERT_THAT(paths, testing::Contains("Prefabs/Main/Canvas"));
    for (const std::string& path : paths) {
        try {
            Engine::LoadTemplate(path)->Check();
            ExpectRowsForKeys(*Engine::ReadPlan(path));
        } catch (const EngineError& error) {
            // Turns the exception into a failure of this one layout, so the rest are still
            // checked.
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
}

// The battle and the pack put these names together from a kind and a number, so no layout vouches for them.
TEST_F(Layouts, EffectsThatTheGameNamesExist) {
    std::vector<std::string> names = {"UIFx_Default",    "Fx_MonsterAppear0", "Fx_MonsterReadyAppear0",
                                      "Fx_Enemy_Onhit0", "Fx_leidian",        "Fx_Enemy_Attack",
                                      "Fx_Enemy_Dead",   "Fx_CardAppear",     "Fx_OpenCard"};
    for (const char* kind : {"Ready", "StartMerging", "Merging", "MergeFinish", "NbAppear", "Energy"}) {
        // Six kinds with the numbers 0 to 5 give 36 names, from UIFx_Ball_Ready0 to
        // UIFx_Ball_Energy5.
        for (int ball = 0; ball <= 5; ++ball) names.push_back(fmt::format("UIFx_Ball_{}{}", kind, ball));
    }
    for (const char* kind : {"SkillBall", "CardFillPower", "Bullet"}) {
        for (int element = 0; element <= 4; ++element) names.push_back(fmt::format("UIFx_{}{}", kind, element));
    }
    for (const std::string& name : names) EXPECT_TRUE(Engine::LoadTemplate("Prefabs/fx/" + name)) << name;

    const Ref<Engine::Node> openCard = Engine::Instantiate("Prefabs/fx/Fx_OpenCard");
    ASSERT_TRUE(openCard);
    // The effect must also hold a child of this name, which loading alone would not show.
    EXPECT_TRUE(openCard->Find("kabao"));
}

}  // namespace

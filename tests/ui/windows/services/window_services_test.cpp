/*
 * Checks the services beneath the windows: messages between forms, texts and form paths read from
 * JSON, and layouts kept as templates. Each test writes the files it needs into the fixture's
 * folder first, and then calls the services, some of them through shared instances.
 */
#include "engine/world_fixture.h"
#include "ui/ui.h"
#include "ui/windows/services/config_manager_by_json.h"
#include "ui/windows/services/resources_mgr.h"

namespace Windowing {
namespace {

class WindowServices : public Engine::WorldTest {
protected:
    void WriteJson(const std::string& name, std::string_view json) {
        // The assertion returns only from this helper, so a test goes on after a failed write.
        ASSERT_TRUE(Engine::WriteFileAtomically(mFolder / "texts" / (name + ".json"), json));
    }
};

TEST_F(WindowServices, AMessageReachesTheLivingFormsOfItsType) {
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& name, const std::string& type) {
        const Ref<BaseUIForm> form = Node::Create(name)->Add<BaseUIForm>();
        // The name is captured by value because the handler outlives this call; the list is the
        // test's own and can be held by reference.
        form->ReceiveMessage(type, [&heard, name](const KeyValuesUpdate& update) {
            heard.push_back(name + update.Key + std::any_cast<std::string>(update.Values));
        });
        return form;
    };
    listen("a", "Shop");
    // A destroyed form must drop out of the listeners, so b is missing from the result although
    // its type matches.
    listen("b", "Shop")->GetNode().DestroyAtOnce();
    listen("c", "Guild");
    listen("d", "Shop");
    // The handler casts the value to std::string, so a bare literal would make the cast throw.
    // Form a hears "a" + " sold " + "gems".
    BaseUIForm::SendMessage("Shop", " sold ", std::string("gems"));
    BaseUIForm::SendMessage("Nobody", "", 0);
    EXPECT_THAT(heard, testing::ElementsAre("a sold gems", "d sold gems"));
}

TEST_F(WindowServices, TextsAndFormPathsComeFromJson) {
    WriteJson("LauguageJSONConfig", R"({"ConfigInfo": [{"Key": "hi", "Value": "\u4f60好"}]})");
    WriteJson("UIFormsConfigInfo", R"({"ConfigInfo": [{"Key": "Shop", "Value": "Forms/Shop"}]})");
    EXPECT_EQ(BaseUIForm::Show("hi"), "你好");

    BundleMgr::LoadBundleAsset("Prefabs/Main/Canvas");
    UIManager::GetInstance()->InitUIFormsPathData();
    EXPECT_THAT(UIManager::GetInstance()->FormsPaths(), testing::ElementsAre(testing::Pair("Shop", "Forms/Shop")));
    EXPECT_EQ(BaseUIForm::Show("hi"), "你好");
    // Shop is a key of the form paths and not of the texts, and a key without a text gives an
    // empty string.
    EXPECT_EQ(BaseUIForm::Show("Shop"), "");

    EXPECT_THROW(ConfigManagerByJson("Missing"), JsonAnlysisException);
    // In turn: JSON that breaks off, a root that is no object, a list that is a number, and an
    // entry without its value.
    for (const char* json : {"{", "[]", R"({"ConfigInfo": 3})", R"({"ConfigInfo": [{"Key": "a"}]})"}) {
        WriteJson("Broken", json);
        EXPECT_THROW(ConfigManagerByJson("Broken"), JsonAnlysisException) << json;
    }
}

TEST_F(WindowServices, OnlyAKeptTemplateOutlivesItsFile) {
    WriteLayout("Canvas", "<Node/>");
    WriteLayout("Kept", "<Node/>");
    EXPECT_TRUE(UIManager::InitRootCanvasLoading());
    const Ref<Node> first = ResourcesMgr::GetInstance()->LoadAsset("Kept", true);
    std::filesystem::remove_all(mFolder);
    // With the files gone and unused assets released, only the flag given at the first load can
    // keep the template alive.
    Engine::ReleaseUnusedAssets();

    const Ref<Node> second = ResourcesMgr::GetInstance()->LoadAsset("Kept", false);
    // Each load gives a node of its own, even from a kept template.
    EXPECT_TRUE(second && second != first);
    EXPECT_FALSE(UIManager::InitRootCanvasLoading());
}

}  // namespace
}  // namespace Windowing

#include "engine/resources/bundles/asset_bundle.h"
#include "engine/world_fixture.h"
#include "framework/files/resource_path.h"
#include "framework/packages/resource_images.h"
#include "framework/packages/resource_manager.h"
#include "framework/resources/bundle_mgr.h"

namespace Obrim {
namespace {

using Engine::Asset, Engine::AssetBundle, Engine::BytesPtr;
using testing::ElementsAre;
using enum AssetBundle::TKind;

const AssetBundle::Entry KBox{"Box", ELayout, R"(<Node pos="3 4"/>)"};
const AssetBundle::Entry KDot{"gold", ESprite, R"(<svg viewBox="0 0 7 9"><circle r="3"/></svg>)"};

class Packages : public Engine::WorldTest {
protected:
    void Write(const std::string& file, std::string_view bytes) {
        ASSERT_TRUE(Engine::WriteFileAtomically(mFolder / file, bytes));
    }
    void WriteScrambled(const std::string& name, std::string bytes) {
        Write(name + ".res", CEncrypt::EncryptBytes(std::move(bytes)));
    }

    // What a text request's callbacks are told ends up in mHeard.
    ResourceOwnerPtr Request(const std::string& name, bool isAsync, EncryptType scrambling = EncryptType::Encrypt,
                             ResourceType type = ResourceType::Web_Text_Str) {
        return ResourceManager::RequestResouce(
            name, type, scrambling, isAsync,
            [this](const std::string&, const Asset& asset) { mHeard.push_back(*asset.As<BytesPtr>()); },
            [this](const std::string&, const std::string& error) { mHeard.push_back(error); });
    }
    std::vector<std::string> HeardAfterAWhile() {
        Step(15);
        return std::exchange(mHeard, {});
    }

    std::vector<std::string> mHeard;
};

TEST_F(Packages, TheScramblerTakesItsKeyFromTheSettingsAndUndoesItself) {
    Engine::Settings::SetInt("PackageKey0", 0x141);
    const std::string scrambled = CEncrypt::EncryptBytes(std::string(27, '\0'));
    EXPECT_EQ(scrambled[0], 'A');
    EXPECT_NE(scrambled[1], 'A');
    EXPECT_EQ(scrambled[26], 'A');
    EXPECT_EQ(CEncrypt::DecryptBytes(scrambled), std::string(27, '\0'));
}

TEST_F(Packages, ThePrivateFolderComesBeforeThePackagedOneAndThatBeforeTheResources) {
    const std::string name = "news #1 50% " + std::to_string(getpid());
    const std::string packaged = ResourcePath::ReadOnlyPath() + "/" + name + ".res";
    for (const bool isAsync : {false, true}) {
        const auto load = [&](EncryptType scrambling) {
            const ResourceOwnerPtr owner = Request(name, isAsync, scrambling);
            EXPECT_EQ(mHeard.empty(), isAsync);
            const std::vector<std::string> heard = HeardAfterAWhile();
            EXPECT_EQ(ResourceManager::HasResource(name), owner != nullptr);
            ResourceManager::UnloadResourceOwner(owner, false);
            return heard;
        };
        EXPECT_THAT(load(EncryptType::Normal), ElementsAre("Not Found File:" + name));
        Write("texts/" + name + ".txt", "built in");
        EXPECT_THAT(load(EncryptType::Encrypt), ElementsAre("built in"));
        ASSERT_TRUE(Engine::WriteFileAtomically(packaged, "packaged"));
        EXPECT_THAT(load(EncryptType::Normal), ElementsAre("packaged"));
        WriteScrambled(name, "private");
        EXPECT_THAT(load(EncryptType::Encrypt), ElementsAre("private"));

        EXPECT_THAT(mWorld->FindAll<LoadPackage>(), testing::IsEmpty());
        std::filesystem::remove(packaged);
        std::filesystem::remove_all(mFolder);
    }
}

TEST_F(Packages, ABundleGivesItsMainAssetByKind) {
    WriteScrambled("box", AssetBundle::Pack({KBox, KDot}));
    WriteScrambled("dot", AssetBundle::Pack({KDot}));
    WriteScrambled("ping", AssetBundle::Pack({{"ping", ESound, "RIFF"}}));
    EXPECT_EQ(ResourceManager::RequestPrefab("box")->Instantiate()->LocalPosition(), Vec3(3, 4, 0));
    EXPECT_EQ(ResourceManager::RequestTexture("dot")->Size(), Vec2(7, 9));
    EXPECT_EQ(ResourceManager::RequestAudioClip("ping")->wave, "RIFF");
    EXPECT_FALSE(ResourceManager::RequestTexture("box"));

    ResourceOwnerPtr owner;
    ASSERT_TRUE(ResourceManager::RequestAssetBundle("box", owner));
    const auto bundle = owner->m_asset.As<Engine::AssetBundlePtr>();
    EXPECT_TRUE(bundle->Load("gold"));
    ResourceManager::UnloadResourceOwner(owner, true);
    EXPECT_TRUE(bundle->Load("gold"));
    EXPECT_FALSE(bundle->Load("Box"));
}

TEST_F(Packages, ATruncatedOrBrokenBundleGivesTheErrorCallback) {
    const std::string whole = AssetBundle::Pack({KBox, KDot});
    for (size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(AssetBundle::FromBytes(whole.substr(0, size)));

    WriteScrambled("cut", whole.substr(0, whole.size() - 1));
    WriteScrambled("bad", AssetBundle::Pack({{"Box", ELayout, "<Node"}}));
    EXPECT_FALSE(Request("cut", false, EncryptType::Encrypt, ResourceType::Web_AssetBundle));
    EXPECT_FALSE(Request("bad", false, EncryptType::Encrypt, ResourceType::Web_Prefab));
    Request("cut", true, EncryptType::Encrypt, ResourceType::Web_Texture);
    EXPECT_THAT(HeardAfterAWhile(), ElementsAre("Broken File:cut", "Broken File:bad", "Broken File:cut"));
}

TEST_F(Packages, AResourceIsLoadedOnceAndGoesWithItsLastHolder) {
    WriteScrambled("tale", "old");
    std::vector<ResourceOwnerPtr> owners{Request("tale", true), Request("tale", true)};
    EXPECT_THAT(HeardAfterAWhile(), ElementsAre("old", "old"));
    WriteScrambled("tale", "new");
    owners.push_back(Request("tale", false));
    EXPECT_THAT(HeardAfterAWhile(), ElementsAre("old"));

    for (const ResourceOwnerPtr& owner : owners) {
        EXPECT_EQ(*ResourceManager::RequestTextStr("tale"), "old");
        ResourceManager::UnloadResourceOwner(owner, false);
        EXPECT_FALSE(owner->m_asset);
    }
    EXPECT_EQ(*ResourceManager::RequestTextStr("tale"), "new");
}

TEST_F(Packages, ACallbackMayReleaseAndRequestWithoutUpsettingTheCount) {
    WriteScrambled("tale", "text");
    ResourceOwnerPtr first;
    ResourceOwnerPtr third;
    const auto swapHolds = [&](auto&&...) {
        ResourceManager::UnloadResourceOwner(first, false);
        third = Request("tale", false);
    };
    first = ResourceManager::AsyncRequestTextStr("tale", swapHolds, {});
    const ResourceOwnerPtr second = Request("tale", true);
    EXPECT_THAT(HeardAfterAWhile(), ElementsAre("text", "text"));
    ResourceManager::UnloadResourceOwner(second, false);
    EXPECT_TRUE(ResourceManager::HasResource("tale"));
    ResourceManager::UnloadResourceOwner(third, false);
    EXPECT_FALSE(ResourceManager::HasResource("tale"));

    ResourceManager::UnloadResourceOwner(Request("tale", true), false);
    Request("other", true);
    ResourceManager::Destory();
    EXPECT_THAT(HeardAfterAWhile(), testing::IsEmpty());
}

TEST_F(Packages, DownloadedBundlesComeBeforeTheBuiltInResources) {
    WriteLayout("Prefabs/Box", R"(<Node pos="1 2"/>)");
    const auto boxPlace = [] { return BundleMgr::LoadBundleAsset("Prefabs/Box")->LocalPosition(); };
    EXPECT_EQ(boxPlace(), Vec3(1, 2, 0));

    const std::string folder = "0_1_86/AssetBundle/";
    Write(folder + "AssetBundle", AssetBundle::Pack({{"manifest", EBytes, "Prefabs/Box SpriteAtlas/Main/gold\n"}}));
    Write(folder + "prefabs/box", AssetBundle::Pack({KBox}));
    Write(folder + "spriteatlas/main/gold", AssetBundle::Pack({KDot}));
    BundleLoad::instance()->TryReloadBundle({"static_data"});
    EXPECT_EQ(boxPlace(), Vec3(1, 2, 0));
    BundleLoad::instance()->TryReloadBundle({"static_data", "AssetBundle\\prefabs\\box"});
    EXPECT_EQ(boxPlace(), Vec3(3, 4, 0));

    // The dependency is in memory by now.
    std::filesystem::remove_all(mFolder / folder);
    EXPECT_EQ(BundleMgr::LoadSprite("SpriteAtlas/Main/gold")->Size(), Vec2(7, 9));
    BundleLoad::instance()->UnloadBundle("Prefabs/Box", true);
    EXPECT_EQ(boxPlace(), Vec3(1, 2, 0));
}

TEST_F(Packages, ImagesAreFoundByTheirBareNames) {
    EXPECT_EQ(ResourceImages::instance()->GetSprite("logo_En"), Engine::LoadSprite("Images/MainImage/logo_En"));
    EXPECT_TRUE(ResourceImages::instance()->GetSprite("icon"));
    EXPECT_FALSE(ResourceImages::instance()->GetSprite("nothing"));
}

}  // namespace
}  // namespace Obrim

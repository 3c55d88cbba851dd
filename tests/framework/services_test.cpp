#include <gmock/gmock.h>

#include <latch>

#include "engine/world_fixture.h"
#include "framework/framework.h"
#include "framework/util/main_thread_queue.h"
#include "framework/util/random_operate.h"
#include "support/error_log.h"

namespace {

using Services = Engine::WorldTest;

class Counted final : public Obrim::ComponentSingleton<Counted> {
public:
    void Init() override { ++mInits; }
    int mInits = 0;
};

TEST_F(Services, ASingletonIsMadeOnceASceneOrAdopted) {
    const Ref<Counted> first = Counted::instance();
    EXPECT_EQ(Counted::instance(), first);
    EXPECT_EQ(first->mInits, 1);

    mWorld->LoadScene("LoginScene");
    EXPECT_FALSE(Counted::Existing());
    const Ref<Counted> placed = Node::Create("Placed")->Add<Counted>();
    Counted::instance(nullptr);
    EXPECT_EQ(Counted::instance(), placed);
    EXPECT_EQ(placed->mInits, 0);

    ErrorLog log;
    Node::Create("Second")->Add<Counted>();
    Counted::instance(nullptr);
    EXPECT_EQ(Counted::instance()->mInits, 1);
    Step();
    EXPECT_EQ(mWorld->FindAll<Counted>().size(), 1u);
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::StartsWith("You have more than one Counted")));
}

TEST_F(Services, ResourcesAreFoundByPathOrAreEmpty) {
    WriteLayout("Prefabs/Thing", R"(<Node pos="10 20" scale="2"/>)");
    const Ref<Node> parent = Node::Create("Parent");
    parent->SetLocalScale(3);
    const Ref<Node> thing = BundleMgr::LoadBundleAsset("Prefabs/Thing", parent);
    EXPECT_EQ(thing->Path(), "Parent/Thing");
    EXPECT_EQ(thing->Position(), Vec3(30, 60, 0));
    EXPECT_EQ(BundleMgr::LoadResource("Prefabs/Thing", true), BundleMgr::LoadResource("Prefabs/Thing", true));
    EXPECT_FALSE(BundleMgr::LoadBundleAsset("Prefabs/Missing"));

    EXPECT_EQ(BundleMgr::LoadSpriteByRes("SpriteAtlas/Main", "gold")->Name(), "gold");
    EXPECT_FALSE(BundleMgr::LoadSpriteByRes("SpriteAtlas/Main", "../../Skin/band"));
}

TEST_F(Services, ThePoolHandsOutTheOldestAndMovesOnlyTheFirstToTheOrigin) {
    WriteLayout("Prefabs/Spark", "<Node/>");
    const Ref<GameObjPool> pool = GameObjPool::instance();
    const Ref<Node> first = pool->Pool("Prefabs/Spark", {1, 1, 0}, nullptr);
    const Ref<Node> second = pool->Pool("Prefabs/Spark", {2, 2, 0}, nullptr);
    pool->Push(first);
    pool->Push(second);
    EXPECT_FALSE(first->IsActive());

    const Ref<Node> parent = Node::Create("Parent");
    parent->SetLocalScale(4);
    EXPECT_EQ(pool->Pool("Prefabs/Spark", parent), first);
    EXPECT_EQ(pool->Pool("Prefabs/Spark", parent), second);
    EXPECT_EQ(first->LocalPosition(), Vec3(0));
    EXPECT_EQ(second->LocalPosition(), Vec3(2, 2, 0));
    EXPECT_EQ(second->WorldScale(), Vec3(1));

    pool->Push(first);
    pool->ClearQue();
    EXPECT_NE(pool->Pool("Prefabs/Spark", nullptr), first);
    Step();
    EXPECT_FALSE(first);
}

TEST_F(Services, HidingByAShiftLeavesTheNodeActive) {
    const Ref<Node> node = Node::Create("Node");
    Extensions::SetVisible(*node, false);
    Extensions::SetVisible(*node, false);
    EXPECT_EQ(node->LocalPosition().x, -120000);
    EXPECT_TRUE(node->IsActive() && !Extensions::GetVisible(*node));
    Extensions::SetVisible(*node, true);
    Extensions::SetVisible(*node, true);
    EXPECT_EQ(node->LocalPosition().x, 0);
}

TEST_F(Services, ADeviceIdIsKeptAndDoesNotDependOnTheClock) {
    using Obrim::XTools::GetUDID;
    const std::filesystem::path file = mFolder / "UserSetting.cfg";
    Time::SetWallClock({});
    const std::string id = GetUDID().value();
    EXPECT_THAT(id, testing::MatchesRegex("a-[02468BDFHJLNPRTVXZ]{14}"));
    EXPECT_EQ(GetUDID(), id);

    ASSERT_TRUE(Engine::WriteFileAtomically(file, "abc\r\ndef\n"));
    EXPECT_EQ(GetUDID(), "abc");
    ASSERT_TRUE(Engine::WriteFileAtomically(file, "\ndef\n"));
    EXPECT_THAT(GetUDID().value(), testing::AllOf(testing::StartsWith("a-"), testing::Ne(id)));
}

TEST_F(Services, AnUnreadableDeviceIdIsNeverReplaced) {
    const std::filesystem::path file = mFolder / "UserSetting.cfg";
    std::filesystem::create_directories(mFolder);
    std::filesystem::create_symlink(file, file);
    ErrorLog log;
    EXPECT_EQ(Obrim::XTools::GetUDID(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(log.Take().size(), 1u);
}

TEST_F(Services, TimeStampsRoundToEvenOrTruncate) {
    const std::tuple<int, int, int> cases[] = {{12'400, 12, 12}, {12'500, 12, 12}, {13'500, 14, 13}};
    for (const auto& [milliseconds, rounded, truncated] : cases) {
        Time::SetWallClock(Time::WallTime(std::chrono::milliseconds(milliseconds)));
        EXPECT_EQ(Obrim::XTools::GetTimeStamp(), rounded);
        EXPECT_EQ(Obrim::XTools::GetCurTimeStamp(), truncated);
    }
}

TEST_F(Services, PickedCodesNeverRepeatAPartOrTakeTheLast) {
    EXPECT_THAT(Obrim::RandomOperate::GetRandomCode("x,y,z", 4), testing::AnyOf("xyxy", "yxyx"));
    EXPECT_THROW(Obrim::RandomOperate::GetRandomCode("x,y", 2), std::invalid_argument);
}

TEST_F(Services, WorkersPostToTheMainThread) {
    using Obrim::MainThreadQueue;
    std::string ran;
    const auto posted = std::make_shared<std::latch>(1);
    MainThreadQueue::QueueOnMainThread([&] { ran += "late "; }, 2);
    MainThreadQueue::RunAsync([] { throw std::runtime_error("dropped"); });
    MainThreadQueue::RunAsync([&ran, posted] {
        MainThreadQueue::QueueOnMainThread([&ran] { ran += "soon "; });
        posted->count_down();
    });
    posted->wait();
    EXPECT_EQ(ran, "");
    Step(59);
    EXPECT_EQ(ran, "soon ");
    Step(2);
    EXPECT_EQ(ran, "soon late ");
}

TEST_F(Services, OnlyErrorsAreLoggedAndTheConsoleNeedsItsSwitch) {
    ErrorLog log;
    std::string console;
    XDebug::sOnConsoleLine->Add(this, [&](const std::string& line) { console += line; });
    const Ref<Text> label = Node::Create("DebugText")->Add<Text>();
    XDebug::LogErrorFormat("error {0}", 1);
    XDebug::EnableModel = true;
    XDebug::Log("plain");
    XDebug::LogFormat("formatted");
    XDebug::LogWarning("warning");

    EXPECT_THAT(log.Take(), testing::ElementsAre("error 1"));
    EXPECT_EQ(label->GetText(), "error 1");
    EXPECT_EQ(console, "plain");
}

TEST_F(Services, ADelayedNodeComesBackWithAllBelowIt) {
    WriteLayout("Late", R"(<Node><Delay delayTime="0.5"/><Node name="inner" active="false"/></Node>)");
    const Ref<Node> node = Engine::Instantiate("Late");
    Step(10);
    EXPECT_FALSE(node->IsActive());
    Step(10);
    EXPECT_TRUE(node->Find("inner")->IsActiveInHierarchy());
}

}  // namespace

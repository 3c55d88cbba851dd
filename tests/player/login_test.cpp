/*
 * Logs the client in through a proxy that records its messages and can alter, cut or garble them.
 * The fixture prepares a known player or a newer string table; a test then sets faults, runs the
 * game until a state is reached and checks the role, the scene, the log and the messages seen.
 * Faults wait in line for the messages they apply to, so they have to be set before the login that
 * should meet them. The fixture at the end puts four kinds of fault into the same list of login
 * steps.
 */
#include <algorithm>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <thread>

#include "data/cfg_mgr.h"
#include "framework/debug/xdebug.h"
#include "framework/text/translator.h"
#include "framework/util/server_address.h"
#include "player/player_test.h"

namespace {

using Obrim::SceneType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class LoginTest : public PlayerTest {
protected:
    static constexpr char KNewText[] = "A newer text";

    // The game has not run a frame yet.
    void InstallVeteran() {
        GameServer().InstallPlayer(DeviceId(), Support::VeteranRecord());
        AcceptPrivacyStatement();
    }

    // The string table, with one text changed and enough rows added to take several pieces.
    void ServeNewerTexts() {
        Config::string_resource texts = *Support::BuiltInTables().Get<Config::string_resource>();
        // The raised version makes this table count as the newer one, and the filler below makes
        // it too long for a single answer.
        texts.set_version(texts.version() + 1);
        for (auto& row : *texts.mutable_records()) {
            if (row.key() == "LEVEL_UP") row.set_en(KNewText);
        }
        texts.mutable_records(0)->set_comment(std::string(100'000, '.'));
        ASSERT_TRUE(Engine::WriteFileAtomically(DataDir() / "served/string_resource", texts.SerializeAsString()));
        RestartServer([&](Server::Settings& settings) { settings.mTablesFolder = DataDir() / "served"; });
    }

    // Lets that many table answers pass before the next fault applies.
    void PassTableAnswers(int count) {
        // An empty rewrite uses up one answer and leaves it unchanged, so after a count of 2 the
        // fault set next meets the third table answer.
        for (int i = 0; i < count; ++i) Proxy().Rewrite<Msg::TableA>([](auto&) {});
    }

    template <class Message>
    int CountSeen() {
        return static_cast<int>(Proxy().Seen().All<Message>().size());
    }

    void ExpectSettledInMainScene() {
        UntilInGame();
        Wait(1);
        EXPECT_TRUE(IsIn(SceneType::EScene_Main));
        EXPECT_TRUE(MainClient::instance()->Connected());
        EXPECT_EQ(Role().RoleInfo()->name(), Support::VeteranRecord().name());
        EXPECT_FALSE(Role().IsLoggingIn());
        EXPECT_EQ(LockDepth(), 0);
        EXPECT_FALSE(Sees("Rotating"));
    }
};

TEST_F(LoginTest, ANewDeviceLogsInWithARisingBarAndKeepsItsAccount) {
    AcceptPrivacyStatement();
    std::vector<float> progress;
    // The condition is evaluated repeatedly during the wait, so it also serves to sample the bar.
    // The role does not exist at first, hence the check.
    Until([&] {
        if (XRole::Existing()) progress.push_back(Role().mNextFill);
        return CountSeen<Msg::StartBattleR>() > 0;
    });
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // A bar that stands still is sampled many times, and unique drops equal neighbours: 0, 0, 0.1,
    // 0.1 becomes 0, 0.1.
    progress.erase(std::unique(progress.begin(), progress.end()), progress.end());
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatNear(0.001f), {0.0f, 0.1f, 0.2f, 0.4f, 0.5f, 0.6f, 1.0f}));

    std::vector<Msg::MsgType> types = Proxy().Seen().Types();
    // Keeps the requests: TheVersionCheckR stays and TheVersionCheckA goes. The rest must match in
    // number and order, so a second table request would fail the test too.
    std::erase_if(types, [](Msg::MsgType type) { return !Msg::MsgType_Name(type).ends_with('R'); });
    EXPECT_THAT(types, ElementsAre(Msg::TheVersionCheckR, Msg::TheDeviceLoginR, Msg::TheTableR, Msg::TheRoleInfoR,
                                   Msg::TheFriendListR, Msg::TheRequestListR, Msg::TheStartBattleR));
    EXPECT_EQ(Proxy().Seen().Last<Msg::StartBattleR>().battleid(), 7901001);
    // Comparing the bytes as sent pins the field numbers as well as the values, which a comparison
    // field by field would not do.
    EXPECT_EQ(Proxy().Seen().Last<Msg::VersionCheckR>().SerializeAsString(), "\x10\x01\x18\x56\x20\x01");
    EXPECT_EQ(Proxy().Seen().Last<Msg::RoleInfoR>().SerializeAsString(), "\x0a\x04\x10\x01\x18\x56");

    const int64_t id = Role().RoleInfo()->id();
    Restart();
    Until([] { return XRole::Existing() && Role().mIsLoginSuccess; });
    EXPECT_GT(id, 0);
    EXPECT_EQ(Role().RoleInfo()->id(), id);
}

TEST_F(LoginTest, TheLogNeverShowsTheDeviceId) {
    InstallVeteran();
    XDebug::EnableLog = true;
    XDebug::EnableWarning = true;
    spdlog::set_level(spdlog::level::trace);
    UntilInGame();
    const std::vector<std::string> lines = mLog.Take();
    // Finding a line that the login is known to write proves that the log was captured. Without it
    // the next check would pass on an empty log.
    EXPECT_THAT(lines, Contains(HasSubstr("of En Login")));
    EXPECT_THAT(lines, testing::Not(Contains(HasSubstr(DeviceId()))));
}

TEST_F(LoginTest, NoLoginIsSentWhileTheDeviceIdCannotBeRead) {
    InstallVeteran();
    const std::filesystem::path file = Engine::PrivateFolder() / "UserSetting.cfg";
    const std::filesystem::path setAside = file.string() + ".aside";
    std::filesystem::rename(file, setAside);
    // A link to its own path takes the place of the file, so an entry of that name exists but
    // cannot be read. That is a different case from a missing file.
    std::filesystem::create_symlink(file, file);
    Until([&] { return Proxy().ConnectionCount() == 2; });
    EXPECT_EQ(CountSeen<Msg::DeviceLoginR>(), 0);
    EXPECT_THAT(mLog.Take(), Contains(HasSubstr("Cannot read the device id")));

    std::filesystem::rename(setAside, file);
    ExpectSettledInMainScene();
}

TEST_F(LoginTest, ANewerTableComesInPiecesAndIsCached) {
    StartVeteran();
    ServeNewerTexts();
    Relogin();
    EXPECT_EQ(LM::Get("LEVEL_UP"), KNewText);
    const std::vector<Msg::TableR> requests = Proxy().Seen().All<Msg::TableR>();
    EXPECT_GE(std::ranges::count(requests, "string_resource", &Msg::TableR::tablename), 3);
    EXPECT_EQ(std::ranges::count(requests, "version", &Msg::TableR::tablename), 2);

    Restart();
    // Cleared so that the count below covers the new run alone. A single table request there means
    // that the texts came from the cache.
    Proxy().Seen().Clear();
    UntilInGame();
    EXPECT_EQ(LM::Get("LEVEL_UP"), KNewText);
    EXPECT_EQ(CountSeen<Msg::TableR>(), 1);
}

TEST_F(LoginTest, ADroppedTableIsAskedForAgainAtTheNextLogin) {
    StartVeteran();
    ServeNewerTexts();
    const std::string oldText = LM::Get("LEVEL_UP");
    // The fault has to meet the first answer that carries the texts, so this many table answers
    // must go by untouched before it.
    const int answersBeforeTheTexts = static_cast<int>(CfgMgr::TableNames.size()) - 1;

    PassTableAnswers(answersBeforeTheTexts);
    AnswerWith<Msg::TableA>(R"(rlt: NeedUpdate byteData: "\xff\xff" total: 2)");
    Relogin();
    EXPECT_EQ(LM::Get("LEVEL_UP"), oldText);
    EXPECT_THAT(mLog.Take(), Contains("The download of the table string_resource was dropped"));

    PassTableAnswers(answersBeforeTheTexts);
    // Ten made-up pieces claim to be part of 11, which leaves the last one to the real server. The
    // pieces then do not make up a valid table, and the download is dropped as a whole.
    for (int piece = 0; piece < 10; ++piece) AnswerWith<Msg::TableA>("rlt: NeedUpdate byteData: 'x' total: 11");
    Relogin();
    EXPECT_THAT(mLog.Take(), ElementsAre("The download of the table string_resource was dropped"));

    Relogin();
    EXPECT_EQ(LM::Get("LEVEL_UP"), KNewText);
}

TEST_F(LoginTest, ARefusedVersionLeadsToTheUpdatePageAndNoFurther) {
    RestartServer([](Server::Settings& settings) {
        settings.mOldestClient = {0, 2, 0};
        settings.mUpdateUrl = "https://example.org/get?v=2";
    });
    AcceptPrivacyStatement();
    Click("XUpdateRequired/UPDATE");
    EXPECT_THAT(OpenedPages(), ElementsAre("https://example.org/get?v=2"));

    Tap(Vec2(540, 200));
    UntilGone("XUpdateRequired");
    // Ten seconds leave room for several retries, as the test with the server down shows, so a
    // single version check means that the login has really stopped.
    Wait(10);
    EXPECT_TRUE(IsIn(SceneType::EScene_Login));
    EXPECT_EQ(CountSeen<Msg::VersionCheckR>(), 1);
    EXPECT_EQ(LockDepth(), 0);
}

TEST_F(LoginTest, AnUpdateAddressThatIsNoWebPageIsNotOpened) {
    AnswerWith<Msg::VersionCheckA>("err: 1 url: 'file:///bin/sh'");
    AcceptPrivacyStatement();
    Click("XUpdateRequired/UPDATE");
    EXPECT_THAT(OpenedPages(), testing::IsEmpty());
}

TEST_F(LoginTest, ABusyServerIsAskedFourTimesAtMost) {
    InstallVeteran();
    // Four requests have three pauses of 5 seconds between them, hence the 15 seconds below. The
    // fourth answer asks for a pause as well, but the login succeeds without a fifth request.
    for (int i = 0; i < 4; ++i) Proxy().Rewrite<Msg::RoleInfoA>([](auto& answer) { answer.set_retryseconds(5); });
    Until([&] { return CountSeen<Msg::RoleInfoR>() > 0; });
    const double start = Time::Now();
    Until([] { return Role().mIsLoginSuccess; });
    EXPECT_NEAR(Time::Now() - start, 15, 0.5);
    EXPECT_EQ(CountSeen<Msg::RoleInfoR>(), 4);
}

TEST_F(LoginTest, TheServersClockCountsFromTheLoginAnswer) {
    StartVeteran();
    Proxy().Rewrite<Msg::RoleInfoA>([](auto& answer) { answer.set_loginservertime(1000); });
    Relogin();
    // Half a second beyond the full one keeps the result away from a boundary: 1000 plus 1.5 reads
    // as 1001.
    Wait(1.5f);
    EXPECT_EQ(Role().CurServerTime(), 1001);
}

TEST_F(LoginTest, RefusalsAreShownAndALoginWithoutARecordIsTriedAgain) {
    InstallVeteran();
    AnswerWith<Msg::DeviceLoginA>("err: 1 errStr: 'LEVEL_UP'");
    AnswerWith<Msg::RoleInfoA>("");
    Until("LEVEL_UP");
    ExpectSettledInMainScene();
    // The attempt refused at the device login sends no role request, the one with the empty answer
    // sends the first and the successful one the second.
    EXPECT_EQ(CountSeen<Msg::RoleInfoR>(), 2);
}

TEST_F(LoginTest, WithTheServerDownItRetriesBehindTheFadeUntilItIsBack) {
    InstallVeteran();
    Proxy().SetReachable(false);
    Until([] { return IsIn(SceneType::EScene_Login); });
    int tries = 0;
    MainClient::instance()->OnDisconnected.Add(this, [&] { ++tries; });
    Wait(10);
    // The bounds show that the client neither gives up nor retries without a pause: 30 tries in
    // ten seconds are three a second.
    EXPECT_GE(tries, 3);
    EXPECT_LE(tries, 30);
    EXPECT_TRUE(IsIn(SceneType::EScene_Login));

    Proxy().SetReachable(true);
    ExpectSettledInMainScene();
    EXPECT_EQ(Proxy().ConnectionCount(), 1);
}

TEST_F(LoginTest, InTheMainSceneACutLinkLogsInAgainInPlace) {
    StartVeteran();
    const Obrim::ScenePtr scene = Obrim::Director::Instance().RunningScene();
    const ItemPtr hero = Role().GetItemsByItemType(Msg::EHero).front();
    Proxy().Cut();
    Until([&] { return Proxy().ConnectionCount() == 2; });
    ExpectSettledInMainScene();
    EXPECT_EQ(Obrim::Director::Instance().RunningScene(), scene);
    EXPECT_TRUE(Messages::Equals(*hero, *Role().GetItem(Msg::EHero, hero->id())));

    // The proxy must be out of reach before the link is cut, or the client would log in again in
    // place as it did above.
    Proxy().SetReachable(false);
    Proxy().Cut();
    Until([] { return IsIn(SceneType::EScene_Login); });
    Proxy().SetReachable(true);
    ExpectSettledInMainScene();
}

TEST_F(LoginTest, AHostWithoutAnAddressFailsLikeAServerThatIsDown) {
    InstallVeteran();
    const ServerAddress server = std::exchange(*sGameServer, {.mHost = ""});
    Wait(5);
    EXPECT_TRUE(IsIn(SceneType::EScene_Login));
    sGameServer = ServerAddress{"localhost", server.mPort};
    ExpectSettledInMainScene();
}

TEST_F(LoginTest, ClosingDuringAConnectDoesNotWaitForIt) {
    // A listener whose queue is full leaves further attempts hanging.
    asio::io_context context;
    asio::ip::tcp::acceptor deaf(context, {asio::ip::address_v4::loopback(), 0});
    deaf.listen(0);
    asio::ip::tcp::socket first(context);
    // The system completes this connect without an accept, so it takes up the queue and the
    // client's attempt below is left hanging.
    first.connect(deaf.local_endpoint());

    MainClient& client = *MainClient::instance();
    client.StartTask(client.IE_Connect("127.0.0.1", deaf.local_endpoint().port()));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Without an attempt still under way, the time measured below would prove nothing.
    ASSERT_TRUE(client.IsConnecting());

    const auto start = std::chrono::steady_clock::now();
    Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Each step of a login that has a table to fetch is broken in each way, at the first login and from the main scene.
enum class TBreak { ECutRequest, ECutAnswer, EHalfAnswer, EGarbleAnswer };

struct LoginStep {
    Msg::MsgType mRequest;
    Msg::MsgType mAnswer;
    // Picks the table answer to break: 0 is the first one, 19 the twentieth. A value above 0 also
    // keeps the step out of the second round, from the main scene.
    int mTableAnswersBefore = 0;
};

class BrokenLoginTest : public LoginTest, public testing::WithParamInterface<TBreak> {
protected:
    void Break(const LoginStep& step) {
        PassTableAnswers(step.mTableAnswersBefore);
        switch (GetParam()) {
            // PassTableAnswers counts answers, not requests. A cut at the request would therefore
            // hit the first table request and not a later one, so for the later tables the answer
            // is cut instead.
            case TBreak::ECutRequest: return Proxy().CutAt(step.mTableAnswersBefore > 0 ? step.mAnswer : step.mRequest);
            case TBreak::ECutAnswer: return Proxy().CutAt(step.mAnswer);
            case TBreak::EHalfAnswer: return Proxy().CutInside(step.mAnswer);
            case TBreak::EGarbleAnswer: return Proxy().Garble(step.mAnswer);
        }
    }
};

TEST_P(BrokenLoginTest, EndsLoggedInWithFreshTablesAndNoLock) {
    const LoginStep steps[] = {
        {Msg::TheVersionCheckR, Msg::TheVersionCheckA},
        {Msg::TheDeviceLoginR, Msg::TheDeviceLoginA},
        {Msg::TheTableR, Msg::TheTableA},
        {Msg::TheTableR, Msg::TheTableA, 1},
        {Msg::TheTableR, Msg::TheTableA, 19},
        {Msg::TheRoleInfoR, Msg::TheRoleInfoA},
        {Msg::TheFriendListR, Msg::TheFriendListA},
        {Msg::TheRequestListR, Msg::TheRequestListA},
    };
    // Without newer texts a login may ask for a single table, as the first test shows, and the
    // steps that let 1 or 19 answers pass would not fall within one login.
    ServeNewerTexts();
    InstallVeteran();
    for (const LoginStep& step : steps) Break(step);
    ExpectSettledInMainScene();
    EXPECT_EQ(LM::Get("LEVEL_UP"), KNewText);
    // One attempt for each fault and one that succeeds: none ran beside another.
    EXPECT_EQ(Proxy().ConnectionCount(), std::ssize(steps) + 1);

    for (const LoginStep& step : steps) {
        // The texts are cached by now, so a login no longer fetches enough tables to reach these
        // steps.
        if (step.mTableAnswersBefore > 0) continue;
        SCOPED_TRACE(Msg::MsgType_Name(step.mRequest));
        const int connections = Proxy().ConnectionCount();
        Break(step);
        MainClient::instance()->Disconnect();
        ExpectSettledInMainScene();
        // The broken attempt and the one that succeeds add two connections: after the first
        // round's 9 the next step ends at 11.
        EXPECT_EQ(Proxy().ConnectionCount(), connections + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(, BrokenLoginTest,
                         testing::Values(TBreak::ECutRequest, TBreak::ECutAnswer, TBreak::EHalfAnswer,
                                         TBreak::EGarbleAnswer));

}  // namespace

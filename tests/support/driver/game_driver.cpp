/*
 * Runs the whole game against a server of its own, reached through a proxy, or against a remote
 * one. The server reads the driver's simulated wall clock, so both sides agree on the time, and
 * BeforeFrame makes simulated frames wait for real network traffic. The Start methods put a
 * player's record on the server, accept the privacy statement and run frames until the game is
 * playable. Later changes go through the server too: the record is replaced there and the client
 * logs in again to fetch it. The Differences methods compare the client's record with a fresh one.
 */
#include "support/driver/game_driver.h"

#include <google/protobuf/util/message_differencer.h>

#include <thread>

#include "data/rules/game_rules.h"
#include "framework/scenes/director.h"
#include "framework/util/xtools.h"
#include "net/lock_screen.h"
#include "net/main_client.h"
#include "player/xrole.h"
#include "support/server/veteran.h"

namespace Testing {
namespace {

// The login screen stays over the main scene for a moment.
constexpr float KSceneEntrySeconds = 0.3f;

bool IsWaitingForServer() {
    const Ref<LockScreen> lock = LockScreen::Existing();
    return lock && lock->Depth() > 0;
}

// A successful login alone is not enough: the role must not be in the middle of another one
// either.
bool IsLoggedIn() {
    const Ref<XRole> role = XRole::Existing();
    return role && role->mIsLoginSuccess && !role->IsLoggingIn();
}

// Takes out what a client cannot keep current by itself.
void KeepWhatTheClientKnows(Msg::RoleInfo& record, const Msg::RoleInfo& held, int64_t heldAt, int64_t now) {
    // Called for both records with the same `held`, so that both lose the same fields. The choices
    // are read from `held`, which therefore must not be the record being stripped.
    record.clear_nextdailyresettimeutc();
    // An activity that the clock moved on between the taking of the copy and the new login differs rightly.
    for (Msg::BattleActivity& activity : *record.mutable_battle_activities()->mutable_datas()) {
        const int index =
            IndexOf(held.battle_activities().datas(), &Msg::BattleActivity::campaign_id, activity.campaign_id());
        // An activity that `held` lacks gets 0, which is never later than a real `heldAt`, so it
        // stays and shows up as a difference.
        const int64_t heldChange = index < 0 ? 0 : held.battle_activities().datas(index).nexttime();
        // Taken at 100 with a change due at 150 and compared at 200, the activity is blanked; with
        // a change due at 250 it is compared in full. Blanking keeps its place in the list.
        if (heldAt < heldChange && heldChange <= now) activity = {};
    }
    for (Msg::Items& list : *record.mutable_extend_info()->mutable_items_ary()) list.clear_dispatchid();
    for (Msg::Energy& energy : *record.mutable_extend_info()->mutable_energies()) {
        const int index = IndexOf(held.extend_info().energies(), &Msg::Energy::type, energy.type());
        const Msg::Energy& heldEnergy = index < 0 ? energy : held.extend_info().energies(index);
        // Held at 3 of 5 with the next fill due at 90, the amount is dropped at 100. A full energy
        // has no refill to come, so its amount is still compared.
        const bool isRefillDue = heldEnergy.cur() < heldEnergy.max() && heldEnergy.nextfilltime() <= now;
        if (isRefillDue) energy.clear_cur();
        // A rank gained through experience leaves the held cap as it was until the next record.
        const bool isCapStale =
            energy.type() == Msg::EPVE_Energy && heldEnergy.max() != held.level() + GameRules::KStaminaAboveLevel;
        if (isCapStale) energy.clear_max();
        energy.clear_nextfilltime();
    }
    // Once their day is over the server starts the bought counts afresh, and the client hears of it when it next
    // opens a store.
    const int64_t stockEnd = held.extend_info().goodbuydatas().lasttimeoflimitgoodchanged();
    // 0 means that no end is known, and the counts are then compared.
    if (stockEnd > 0 && stockEnd <= now) record.mutable_extend_info()->clear_goodbuydatas();
    // Of each clan member only the id and title are compared.
    for (Msg::RoleBriefInfo& member : *record.mutable_clan()->mutable_members()->mutable_briefinfos()) {
        Msg::RoleBriefInfo bare;
        bare.set_id(member.id());
        bare.set_title(member.title());
        member = bare;
    }
}

}  // namespace

GameDriver::GameDriver(DriverOptions options, std::optional<ServerAddress> remoteServer)
    : Driver(options), mRemoteServer(std::move(remoteServer)) {
    // The base class got a copy of the options, so they can still be read here.
    mServerSettings.mDataFolder = Game::LocalServerFolder();
    mServerSettings.mSeed = static_cast<uint32_t>(options.seed);
    // Asks for the simulated time at each call, so SkipTime moves the server's clock as well.
    mServerSettings.mClock = [] { return std::chrono::system_clock::to_time_t(Time::WallClock()); };
    if (!mRemoteServer) StartServer();
    // The base constructor cannot reach this override, so the first start is made here; Restart
    // calls it for the later ones.
    GameDriver::OnStarted();
}

void GameDriver::StartServer() {
    // The old proxy belongs to the old server's port, so it goes before that server is replaced,
    // and a new one is made for the new port.
    mProxy.reset();
    mServer.emplace(mServerSettings);
    mProxy.emplace(mServer->Port());
    // RestartServer leaves the game running, so the new address is set here and not only handed
    // over in OnStarted.
    sGameServer = ServerAddress{.mPort = mProxy->Port()};
}

void GameDriver::OnStarted() {
    const ServerAddress server = mRemoteServer ? *mRemoteServer : ServerAddress{.mPort = mProxy->Port()};
    mGame.emplace(GetApplication().GetWorld(), GameOptions{.mServer = server});
}

void GameDriver::BeforeFrame() {
    // Connecting takes real time, which simulated frames would outrun, so the frame is held back
    // until it is over.
    const Ref<MainClient> client = MainClient::Existing();
    while (client && client->IsConnecting()) std::this_thread::sleep_for(std::chrono::microseconds(100));

    if (!mRemoteServer) {
        mProxy->Settle(*mServer);
    } else if (IsWaitingForServer()) {
        // Slows frames to real time only while a request is under way; otherwise the patience of
        // 60 simulated seconds could run out before a remote server answers.
        std::this_thread::sleep_for(std::chrono::duration<float>(Time::KFrameTime));
    }
}

// ---- Who plays

void GameDriver::AcceptPrivacyStatement() {
    Engine::Settings::SetInt("ISACCEPT", 1);
}

void GameDriver::StartNewPlayer() {
    AcceptPrivacyStatement();
    UntilInGame();
}

// Logs in once under the game's device id to get a record from the server, and marks the first
// battle as passed. This needs the driver's own server, as do the other methods that install a
// record.
void GameDriver::StartBeginner(const RecordChange& change) {
    Msg::RoleInfo record = Support::RawClient(*mServer).LogIn(DeviceId());
    record.set_passedfirstbattle(1);
    StartWith(record, change);
}

void GameDriver::StartVeteran(const RecordChange& change) {
    StartWith(Support::VeteranRecord(), change);
}

void GameDriver::StartWith(Msg::RoleInfo record, const RecordChange& change) {
    // An empty change is allowed here, but not in ChangeRecord, which calls it unchecked.
    if (change) change(record);
    // The record must be in place before UntilInGame runs the frames in which the game logs in.
    mServer->InstallPlayer(DeviceId(), record);
    AcceptPrivacyStatement();
    UntilInGame();
}

void GameDriver::UntilInGame() {
    const auto isInGame = [] {
        const Obrim::Director& director = Obrim::Director::Instance();
        // A battle counts as well as the main scene, since a player may enter the game there.
        const bool isInScene =
            director.IsRunning(Obrim::SceneType::EScene_Main) || director.IsRunning(Obrim::SceneType::EScene_Battle);
        return isInScene && !director.IsLoading() && IsLoggedIn();
    };
    Until(isInGame, "the player is in the game");
    Wait(KSceneEntrySeconds);
    UntilIdle();
}

void GameDriver::UntilIdle() {
    // An answer can lead to another request in the next frame, so idle means that nothing is under
    // way before a frame and after it.
    do {
        Until([] { return !IsWaitingForServer(); }, "no request is under way");
        Frame();
    } while (IsWaitingForServer());
}

// ---- The account

std::string GameDriver::DeviceId() const {
    return Obrim::XTools::GetUDID().value();
}

void GameDriver::LogInAgain() {
    MainClient::instance()->Disconnect();
    Until(IsLoggedIn, "the player is logged in again");
}

void GameDriver::Relogin() {
    UntilIdle();
    LogInAgain();
}

void GameDriver::ChangeRecord(const RecordChange& change) {
    // Lets requests under way finish first, so that the record read below includes them and
    // installing it does not undo them.
    UntilIdle();
    Msg::RoleInfo record = mServer->FindPlayer(DeviceId()).value();
    change(record);
    mServer->InstallPlayer(DeviceId(), record);
    LogInAgain();
}

std::string GameDriver::DifferencesAfterRelogin() {
    UntilIdle();
    // A copy, not a reference, because the login replaces what the client holds.
    const Msg::RoleInfo held = *XRole::instance()->RoleInfo();
    const int64_t heldAt = mServerSettings.mClock();
    Relogin();
    return DifferencesFrom(held, heldAt);
}

std::string GameDriver::DifferencesFrom(const Msg::RoleInfo& held, std::optional<int64_t> heldAt) const {
    const int64_t now = mServerSettings.mClock();
    Msg::RoleInfo before = held;
    Msg::RoleInfo after = *XRole::instance()->RoleInfo();
    // Without `heldAt` both times are equal, so no change can fall between them and no activity is
    // blanked.
    KeepWhatTheClientKnows(before, held, heldAt.value_or(now), now);
    KeepWhatTheClientKnows(after, held, heldAt.value_or(now), now);

    std::string differences;
    {
        // The report is complete only once this is gone.
        google::protobuf::util::MessageDifferencer differencer;
        // Treats a field that is unset and one set to its default as equal, so the fields cleared
        // above cause no difference.
        differencer.set_message_field_comparison(google::protobuf::util::MessageDifferencer::EQUIVALENT);
        differencer.ReportDifferencesToString(&differences);
        differencer.Compare(before, after);
    }
    // Empty when the records agree.
    return differences;
}

// ---- The other side

void GameDriver::RestartServer(const std::function<void(Server::Settings&)>& change) {
    // The settings are a member, so a change also holds for later restarts.
    if (change) change(mServerSettings);
    StartServer();
}

Support::RawClient GameDriver::OtherPlayer(const std::string& name, const RecordChange& change) {
    // The id comes from the name alone, so a second call with the same name installs its record
    // for the same device.
    const std::string deviceId = "device-of-" + name;
    Msg::RoleInfo record = Support::VeteranRecord();
    record.set_name(name);
    if (change) change(record);
    mServer->InstallPlayer(deviceId, record);

    Support::RawClient client(*mServer);
    client.LogIn(deviceId);
    return client;
}

void GameDriver::SkipTime(std::chrono::seconds time) {
    Time::SetWallClock(Time::WallClock() + time);
    // One frame, so that the game meets the new time before the next step.
    Frame();
}

}  // namespace Testing

#include <array>

#include "data/cfg_mgr.h"
#include "data/x_consts.h"
#include "framework/debug/xdebug.h"
#include "framework/resources/bundle_mgr.h"
#include "framework/scenes/director.h"
#include "framework/scenes/scene_hub.h"
#include "framework/text/translator.h"
#include "framework/util/server_address.h"
#include "framework/util/xtools.h"
#include "net/lock_screen.h"
#include "net/x_update_required.h"
#include "player/helpers/x_loot_mgr.h"
#include "player/request.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float KProgressStep = 0.1f;
constexpr int KMaxRecordRetries = 3;
// Far beyond any real date, and far from where adding the running time could overflow.
constexpr int64_t KLatestServerTime = int64_t{1} << 40;
// The starters, whom the first battle shows.
constexpr std::array KPreloadedModels{"tansy", "morel", "floe"};

bool IsInLoginScene() {
    return Obrim::Director::Instance().IsRunning(Obrim::SceneType::EScene_Login);
}

int32_t DataVersion() {
    const auto row = CfgMgr::GetRecordById<Config::version_table>(1);
    return row ? row->version() : 0;
}

}  // namespace

void XRole::Relogin(TLoginFrom loginFrom) {
    if (!mIsLoggingIn) StartTask(IE_ReLogin(loginFrom));
}

// A running login notices the loss by itself.
void XRole::OnConnectionLost() {
    if (mIsLoggingIn) return;
    if (mHasEverLogined) {
        Relogin(TLoginFrom::ELoginFrom_CurPos);
    } else {
        Obrim::SceneHub::Instance().GotoLoginOrMain();
    }
}

Task XRole::IE_ReLogin(TLoginFrom loginFrom) {
    const bool isFromLoginScene = loginFrom == TLoginFrom::ELoginFrom_LoginScene;
    mIsLoggingIn = true;
    mIsLoginSuccess = false;
    mNextFill = 0;

    TLoginEnd end = TLoginEnd::EFailed;
    try {
        // The login screen shows its own progress in place of the spinner.
        const ScreenLock lock(isFromLoginScene ? 0.0f : 1.0f);
        end = co_await RunLoginSteps();
    } catch (const std::exception& error) {
        Engine::ReportError(error.what());
    }
    mIsLoginSuccess = end == TLoginEnd::ESuccess;
    mHasEverLogined |= mIsLoginSuccess;
    mNextFill = mIsLoginSuccess ? 1 : mNextFill + KProgressStep;
    // The next try starts afresh instead of in the middle of this one's conversation.
    if (end == TLoginEnd::EFailed) mMainClient->Disconnect();

    // The director would refuse the hub's pick now, and it is not yet known in which scene this login ends.
    while (Obrim::Director::Instance().IsLoading()) co_await NextFrame();
    mIsLoggingIn = false;

    if (end == TLoginEnd::EVersionRefused) co_return;
    const bool staysInPlace = mIsLoginSuccess && mMainClient->Connected() && !isFromLoginScene && !IsInLoginScene();
    if (!staysInPlace) Obrim::SceneHub::Instance().GotoLoginOrMain();
}

TaskOf<XRole::TLoginEnd> XRole::RunLoginSteps() {
    const ServerAddress server = *sGameServer;
    XDebug::LogFormat("server {0}:{1}", server.mHost, server.mPort);
    XDebug::Log("connecting...");
    if (!mMainClient->Connected()) co_await mMainClient->IE_Connect(server.mHost, server.mPort);
    if (!mMainClient->Connected()) co_return TLoginEnd::EFailed;

    Msg::VersionCheckA version;
    const std::function keepVersion = [&version](const Msg::VersionCheckA& answer) { version = answer; };
    const TExchange versionCheck = co_await mMainClient->IE_VersionCheck(keepVersion);
    if (versionCheck != TExchange::EAnswered) co_return TLoginEnd::EFailed;
    if (version.err() != 0) {
        Windowing::ShowForm<XUpdateRequired>()->Refresh(version.url());
        co_return TLoginEnd::EVersionRefused;
    }

    // The device id is the account's only credential: there is no login without it, and the log does not show it.
    const std::optional<std::string> deviceId = Obrim::XTools::GetUDID();
    if (!deviceId) co_return TLoginEnd::EFailed;
    const std::string region = Obrim::Translator::Instance().GetCurrentLanguage();
    XDebug::Log("device of " + region + " Login");
    mNextFill += KProgressStep;
    TaskOf<TExchange> deviceLogin = mMainClient->IE_DeviceLogin(*deviceId, region);
    const TExchange deviceAnswer = co_await deviceLogin;
    if (deviceAnswer != TExchange::EAnswered) co_return TLoginEnd::EFailed;
    mNextFill += KProgressStep;

    const bool hasTables = co_await IE_UpdateConfig();
    // Also after a failure: the tables that did arrive are in use already.
    Obrim::Translator::Instance().ReloadLanguage();
    if (!hasTables) co_return TLoginEnd::EFailed;
    XLootMgr::Instance();
    XDebug::Log("login success");
    mNextFill += 2 * KProgressStep;

    const bool hasRecord = co_await FetchRecord();
    if (!hasRecord) co_return TLoginEnd::EFailed;
    const bool hasLists = co_await FetchSocialLists();
    if (!hasLists || !mMainClient->Connected()) co_return TLoginEnd::EFailed;

    LoadResourceOnFirst();
    co_return TLoginEnd::ESuccess;
}

// Answers false when the server left a request unanswered.
TaskOf<bool> XRole::IE_UpdateConfig() {
    using TStore = MainClient::TStore;
    const std::string versionName(TableSet::KVersionName);
    const std::function logVersion = [oldVersion = DataVersion()](const Msg::TableA&) {
        XDebug::LogWarningFormat("DATA version is {0}, old is {1}", DataVersion(), oldVersion);
        XDebug::LogWarning("TODO table is not reloaded");
    };
    const TDownload probe = co_await mMainClient->IE_UpdateTable(versionName, logVersion, TStore::ENo);
    if (probe == TDownload::EUnanswered) co_return false;
    if (probe == TDownload::EHasLatest) co_return true;

    // A stored version table says that all others are current. It comes last, and is kept only when that is so.
    TStore storeVersion = TStore::EYes;
    for (const std::string_view tableName : CfgMgr::TableNames) {
        const std::string name(tableName);
        const TStore store = name == versionName ? storeVersion : TStore::EYes;
        TaskOf<TDownload> download = mMainClient->IE_UpdateTable(name, nullptr, store);
        const TDownload end = co_await download;
        if (end == TDownload::EUnanswered) co_return false;
        if (end == TDownload::EDropped) {
            XDebug::LogErrorFormat("The download of the table {0} was dropped", name);
            storeVersion = TStore::ENo;
        }
    }
    co_return true;
}

// Asks again for as long as a busy server tells it to, within a limit. Answers whether a record came.
TaskOf<bool> XRole::FetchRecord() {
    bool hasRecord = false;
    bool isLost = false;
    const Reply<Msg::RoleInfoA> reply(
        this, [&](const Msg::RoleInfoA& answer) { hasRecord |= answer.has_info(); }, [&] { isLost = true; });

    co_await IE_RoleLogin(reply);
    mNextFill += KProgressStep;
    for (int retries = 0; retries < KMaxRecordRetries && mRetrySeconds > 0 && !isLost; ++retries) {
        const double dueTime = Time::Now() + mRetrySeconds;
        while (Time::Now() < dueTime && mMainClient->Connected()) co_await NextFrame();
        co_await IE_RoleLogin(reply);
    }
    co_return hasRecord && !isLost;
}

Task XRole::IE_RoleLogin(Reply<Msg::RoleInfoA> reply) {
    Msg::RoleInfoR request;
    *request.mutable_versioninfo() = MainClient::ClientVersion();
    const auto apply = [this](const Msg::RoleInfoA& answer) {
        if (answer.has_info()) SetRoleInfo(answer.info());
        mRetrySeconds = answer.retryseconds();
        mLoginServerTime = std::clamp<int64_t>(answer.loginservertime(), 0, KLatestServerTime);
        mLoginClientTime = Time::Now();
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

// A refused list keeps the held one, and does not stop the login.
TaskOf<bool> XRole::FetchSocialLists() {
    bool isLost = false;
    const std::function noteLoss = [&isLost](TFailure failure) { isLost = failure != TFailure::ERefused; };
    const Reply<Msg::FriendListA> friendsReply(this, nullptr, noteLoss);
    const Reply<Msg::RequestListA> requestsReply(this, nullptr, noteLoss);

    co_await IE_ReqFriendList(0, friendsReply);
    if (isLost) co_return false;
    mNextFill += KProgressStep;

    co_await IE_RequestList(0, requestsReply);
    if (isLost) co_return false;
    mNextFill += 3 * KProgressStep;
    co_return true;
}

void XRole::LoadResourceOnFirst() {
    if (std::exchange(_LoadedResourceOnFirst, true)) return;
    for (const std::string name : KPreloadedModels) {
        if (const Ref<Node> model = BundleMgr::LoadBundleAsset(XConsts::KModelFolder + name)) {
            model->KeepAcrossScenes();
            model->SetActive(false);
        }
    }
}

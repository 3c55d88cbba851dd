/*
 * Holds one TCPClientEx at a time and drives it from the frame tick. Received payloads come back
 * through OnMsgReceiveDo, which finds their handler in OpFuncs. A request registers a handler
 * there and a record in mExchanges, sends, and then polls a shared result once a frame;
 * EndExchange clears both entries. IE_Connect has to succeed before a request can be sent, and a
 * lost link ends all waiting exchanges before recovery starts.
 */
#include "net/main_client.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>

#include "data/rules/safe_numbers.h"
#include "data/x_consts.h"
#include "framework/debug/xdebug.h"
#include "framework/scenes/scene_hub.h"
#include "framework/util/xtools.h"
#include "messages/enum_names.h"
#include "net/host_lookup.h"
#include "net/lock_screen.h"
#include "net/tcp_client_ex.h"

namespace {

// The clock of the keep-alive: milliseconds from the start of 2017 to the device's local time.
double PingClock() {
    using namespace std::chrono;
    constexpr local_days KEpoch{year{2017} / January / 1};
    return duration<double, std::milli>(Obrim::XTools::LocalNow() - KEpoch).count();
}

template <class Future>
bool IsPending(const Future& future) {
    // A future without a shared state, as mLookup is before the first look-up, must not be waited
    // on, so valid() comes first. The zero timeout makes this a poll.
    return future.valid() && future.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

void MainClient::OnCreated() {
    ComponentSingleton::OnCreated();
    XDebug::Log("MainClient Awake");
    GetNode().KeepAcrossScenes();
    StartTask(IE_LoopPing());
}

void MainClient::OnTick() {
    // Update can end in OnDisconnectDo, which clears mClient in the middle of the call; the client
    // keeps a reference to itself until Update returns.
    if (mClient) mClient->Update(Time::Delta());
}

void MainClient::OnDestroyed() {
    XDebug::Log("MainClient OnDestroy");
    mClient = nullptr;
}

bool MainClient::Connected() const {
    return mClient && mClient->Connected();
}

bool MainClient::IsConnecting() const {
    return mClient && (IsPending(mLookup) || mClient->IsConnecting());
}

bool MainClient::IsOutOfReach() const {
    const double now = Time::Now();
    // The flag is cleared by a successful connect, not by the start of an attempt, so a retry
    // after a failure counts as out of reach from its beginning.
    if (mHasFailedToConnect) return true;
    if (IsConnecting()) return now - mConnectingSince >= KPatience;
    if (!Connected()) return false;
    // A long answer keeps the exchange waiting for as long as its bytes come in.
    if (mClient->IsInsideFrame()) return mClient->StalledFor() >= KPatience;
    return std::ranges::any_of(mExchanges, [&](const auto& entry) { return now - entry.second.mAskedAt >= KPatience; });
}

// An attempt is over once its object has been dropped, whether by a failure or for a newer attempt.
bool MainClient::IsCurrent(const std::weak_ptr<TCPClientEx>& attempt) const {
    return mClient && mClient == attempt.lock();
}

Task MainClient::IE_Connect(std::string host, uint16_t port) {
    if (mClient) spdlog::error("MainClient has had mClient");
    while (!mExchanges.empty()) EndExchange(mExchanges.begin()->first);

    mClient = std::make_shared<TCPClientEx>();
    mConnectingSince = Time::Now();
    mClient->OnResult = [this](bool isConnected) {
        mHasFailedToConnect = !isConnected;
        if (!isConnected) OnDisconnectDo();
    };
    mClient->OnDisconnected = std::bind_front(&MainClient::OnDisconnectDo, this);
    mClient->OnMsgReceived = std::bind_front(&MainClient::OnMsgReceiveDo, this);

    // Held weakly, so this coroutine does not keep a dropped client and its socket alive. After a
    // drop lock() gives null, which is why IsCurrent also tests mClient: two nulls would compare
    // equal.
    const std::weak_ptr<TCPClientEx> attempt = mClient;

    mLookup = LookUpHost(host);
    while (IsCurrent(attempt) && IsPending(mLookup)) co_await NextFrame();
    if (!IsCurrent(attempt)) co_return;

    const std::optional<std::string> address = mLookup.get();
    if (!address) {
        co_await NextFrame();
        // The frame just waited for may have brought a newer attempt, which must not be torn down
        // for this one's failure.
        if (!IsCurrent(attempt)) co_return;
        mHasFailedToConnect = true;
        OnDisconnectDo();
        co_return;
    }
    XDebug::Log(*address);
    mClient->BeginConnect(*address, port);
    while (IsCurrent(attempt) && !Connected()) co_await NextFrame();
}

void MainClient::Disconnect() {
    if (mClient) mClient->Disconnect();
}

void MainClient::OnDisconnectDo() {
    // Cleared first, so that code called from here on sees no connection. Recovery comes last
    // because it may connect and ask again, and the loop below would end those new exchanges too.
    mClient = nullptr;
    while (!mExchanges.empty()) EndExchange(mExchanges.begin()->first);
    LockScreen::instance()->Clear();
    XDebug::Log("与服务器断开连接");
    OnDisconnected();
    XDebug::Log("Disconnect and goto loginScene");
    if (mRecover) {
        mRecover();
    } else {
        Obrim::SceneHub::Instance().GotoLoginOrMain();
    }
}

void MainClient::SendBMsg(const std::string& payload) {
    if (mClient) mClient->Send(payload);
}

void MainClient::OnMsgReceiveDo(const std::string& payload) {
    const Msg::MsgType type = Packer::UnpackMsgType(payload);
    const auto entry = OpFuncs.find(type);
    // EndExchange leaves an empty function behind, so an answer that comes after its exchange has
    // ended is logged and dropped here.
    if (entry == OpFuncs.end() || !entry->second) {
        XDebug::Log("无法处理操作码  " + Messages::TextName(type));
        return;
    }
    // A copy, since the handler may replace its own entry.
    const PayloadHandler handler = entry->second;
    handler(payload);
}

TaskOf<TExchange> MainClient::IE_DoRequest(Msg::MsgType answerType, std::function<void()> send, PayloadHandler onAnswer,
                                           bool withLock) {
    if (!Connected()) {
        XDebug::LogError("Try DoRequest when disconnected");
        co_return TExchange::ENotSent;
    }
    if (OpFuncs[answerType]) {
        XDebug::LogErrorFormat("Repeat Request {0}", Messages::TextName(answerType));
        EndExchange(answerType);
    }
    std::optional<ScreenLock> lock;
    if (withLock) lock.emplace(1.0f);

    const ExchangeEnd end = std::make_shared<std::optional<TExchange>>();
    mExchanges[answerType] = {end, Time::Now()};
    OpFuncs[answerType] = [this, answerType, end, onAnswer = std::move(onAnswer)](const std::string& payload) {
        // The entry is freed first: the answer action may ask again, and a repeated answer must not be applied twice.
        EndExchange(answerType);
        // EndExchange has already written EUnanswered, and EAnswered replaces it only if this call
        // returns. An answer that cannot be unpacked throws PayloadError past that line, so the
        // exchange stays unanswered.
        onAnswer(payload);
        *end = TExchange::EAnswered;
    };
    // The handler and the record must be in place by now: a write error inside the send
    // disconnects at once, and OnDisconnectDo can then end this exchange instead of leaving it
    // waiting.
    send();

    while (!end->has_value()) co_await NextFrame();
    co_return **end;
}

void MainClient::EndExchange(Msg::MsgType answerType) {
    OpFuncs[answerType] = nullptr;
    if (const auto waiting = mExchanges.extract(answerType)) *waiting.mapped().mEnd = TExchange::EUnanswered;
}

Task MainClient::IE_LoopPing() {
    OpFuncs[Msg::ThePong] = [this](const std::string& payload) {
        // The pong carries back the time its ping was sent: sent at 1000 and handled at 1045 gives
        // a Ping of 45.
        Ping = TruncateToInt(PingClock() - static_cast<double>(Packer::Unpack<Msg::Pong>(payload).sendtime()));
    };
    while (true) {
        co_await Seconds(XConsts::KHeartbeatInterval);
        Msg::Ping ping;
        ping.set_sendtime(static_cast<int64_t>(PingClock()));
        SendBMsg(Packer::PackMsg(ping));
    }
}

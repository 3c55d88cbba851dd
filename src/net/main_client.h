#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "framework/scenes/component_singleton.h"
#include "net/packer.h"

class TCPClientEx;

// How a request/answer exchange ended.
enum class TExchange {
    EAnswered,
    // There was no connection.
    ENotSent,
    // The link was lost, the answer could not be read or handled, or a newer exchange took the answer type over.
    EUnanswered,
};

// How the download of a table ended.
enum class TDownload {
    // It arrived whole, and was stored if that was asked for.
    EComplete,
    EHasLatest,
    ENoTable,
    // It came in too many pieces, did not parse or could not be written. The table in use stays.
    EDropped,
    // One of its exchanges got no answer.
    EUnanswered,
};

// The owner of the game-server connection, for the whole run. It pumps the connection once a frame, hands each payload
// to the handler of its type, runs exchanges and keeps the link alive.
class MainClient : public Obrim::ComponentSingleton<MainClient> {
public:
    using PayloadHandler = std::function<void(const std::string& payload)>;
    enum class TStore { EYes, ENo };

    // The dispatch table: one handler a type, for good (pushes) or until its exchange ends (answers).
    std::map<Msg::MsgType, PayloadHandler> OpFuncs;
    // The connection was lost, or an attempt failed.
    Handlers<> OnDisconnected;
    // What to do after that. The player state sets it; until then the scene hub is asked.
    std::function<void()> mRecover;
    // The last round trip, in milliseconds.
    int32_t Ping = 0;

    // ---- The connection

    // Seconds of waiting for the server after which it counts as out of reach. The login screen says so a frame later,
    // within five seconds.
    static constexpr double KPatience = 4;

    bool Connected() const;
    // Whether another thread is looking the host up or connecting.
    bool IsConnecting() const;
    // Whether the server seems out of reach: the latest attempt to connect failed, or for KPatience an attempt has not
    // ended, an answer has not come, or a frame under way has brought nothing new.
    bool IsOutOfReach() const;
    // Ends when the attempt has succeeded, failed or been given up; Connected tells which.
    Task IE_Connect(std::string host, uint16_t port);
    // Ends the connection as if it were lost.
    void Disconnect();

    // Dropped silently without a connection.
    void SendBMsg(const std::string& payload);
    void OnMsgReceiveDo(const std::string& payload);

    // ---- Exchanges. Answers are matched by their type alone, and are waited for as long as the link lives.

    // Runs `send`, then `onAnswer` at most once, inside the frame's pump.
    TaskOf<TExchange> IE_DoRequest(Msg::MsgType answerType, std::function<void()> send, PayloadHandler onAnswer,
                                   bool withLock = true);

    // ---- The first steps of a login (login_steps.cpp)

    // This client's version, without a platform.
    static Msg::VersionCheckR ClientVersion();

    TaskOf<TExchange> IE_VersionCheck(std::function<void(const Msg::VersionCheckA&)> onAnswer);
    // A refusal is shown as a toast, and counts as answered.
    TaskOf<TExchange> IE_DeviceLogin(std::string deviceId, std::string region, std::string channelType = {},
                                     std::string channelToken = {});
    // `onPiece` sees every answer.
    TaskOf<TDownload> IE_UpdateTable(std::string name, std::function<void(const Msg::TableA&)> onPiece = {},
                                     TStore store = TStore::EYes);

private:
    using ExchangeEnd = std::shared_ptr<std::optional<TExchange>>;
    struct Exchange {
        ExchangeEnd mEnd;
        // Game time.
        double mAskedAt;
    };

    void OnCreated() override;
    void OnTick() override;
    void OnDestroyed() override;

    bool IsCurrent(const std::weak_ptr<TCPClientEx>& attempt) const;
    void OnDisconnectDo();
    // Stops waiting for this type of answer. Its exchange counts as unanswered.
    void EndExchange(Msg::MsgType answerType);
    template <class Answer>
    TaskOf<TExchange> Ask(const google::protobuf::Message& request, std::function<void(const Answer&)> onAnswer);
    Task IE_LoopPing();

    std::shared_ptr<TCPClientEx> mClient;
    std::shared_future<std::optional<std::string>> mLookup;
    double mConnectingSince = 0;
    bool mHasFailedToConnect = false;
    // The exchanges that wait, by answer type.
    std::map<Msg::MsgType, Exchange> mExchanges;
};

/*
 * Runs a server connection as background jobs whose outcomes come back to the main thread.
 * BeginConnect starts a job that opens the socket; if it opens, a second job loops, sending queued
 * messages and pumping the socket until the state leaves Running. Two queues carry messages
 * between that worker and the main thread, where Update delivers the arrivals. The main thread
 * changes clientState, and the jobs only read it to learn when to stop.
 */
#include "net/datagram/kcp_client.h"

#include <spdlog/spdlog.h>

#include <thread>

#include "engine/core/bytes.h"
#include "framework/util/main_thread_queue.h"

namespace {

using Obrim::MainThreadQueue;

// A longer frame travels in pieces of this size.
constexpr size_t KPieceSize = 1024;
constexpr std::chrono::milliseconds KWorkerRest{8};

// Calls a copy, since the notification may replace itself.
template <class Notification, class... Arguments>
void Notify(Notification notification, const Arguments&... arguments) {
    if (notification) Engine::Guarded([&] { notification(arguments...); });
}

}  // namespace

// Tells the clients when the program ends.
class KCPClient::DestroyListenner final : public Component {
public:
    Handlers<> mOnDestroyed;

private:
    void OnCreated() override { GetNode().KeepAcrossScenes(); }
    void OnDestroyed() override { mOnDestroyed(); }
};

// A job uses this object's members, so destruction has to wait for it. Changing the state first is
// what lets the Work loop end.
KCPClient::~KCPClient() {
    clientState = E_State::Stoped;
    if (mJob.valid()) mJob.wait();
}

void KCPClient::BeginConnect(const std::string& address, uint16_t port) {
    if (clientState != E_State::Stoped) {
        rlt = -1;
        return;
    }
    if (!destroyListenner) destroyListenner = Node::Create("destroyListenner")->Add<DestroyListenner>();
    // The listener is shared and outlives an attempt, so removing the old entry first keeps a
    // reconnecting client registered only once.
    destroyListenner->mOnDestroyed.RemoveAll(this);
    destroyListenner->mOnDestroyed.Add(this, &KCPClient::OnDestroyed);

    rlt = 0;
    dur = 0;
    recvQueue.Clear();
    sendQueue.Clear();
    RecvBuf.clear();
    clientState = E_State::Connecting;
    RunInBackground([this, address, port] { Connect(address, port); });
}

void KCPClient::Update(float delta) {
    // A notification may destroy this client.
    const Ref<KCPClient> self = this;
    const int result = std::exchange(rlt, 0);
    if (result != 0) Notify(OnResult, result > 0);
    if (!self || !Connected()) return;

    dur = recvQueue.Count() == 0 ? dur + delta : 0;
    if (dur >= timeOut) Disconnect();
    // The count is fixed beforehand, so messages that arrive while the handlers run wait for the
    // next frame.
    for (size_t count = recvQueue.Count(); self && count > 0; --count) Notify(OnMsgReceived, recvQueue.Dequeue());
}

void KCPClient::Send(std::string message) {
    if (message.size() > pakSize) throw EngineError(fmt::format("消息大小超限：{}/{}", message.size(), pakSize));
    if (Connected()) sendQueue.Enqueue(std::move(message));
}

// Only asks for the stop. Work notices the state, closes the socket and posts OnStopped; if the
// connect is still under way, OnConnectEnded does this instead.
void KCPClient::Disconnect() {
    if (clientState != E_State::Stoped) clientState = E_State::Stopping;
    if (destroyListenner) destroyListenner->mOnDestroyed.RemoveAll(this);
}

// The last job has already posted its outcome, so the wait for it is no more than a moment.
void KCPClient::RunInBackground(std::function<void()> job) {
    if (mJob.valid()) mJob.wait();
    // A packaged_task can be moved but not copied; sharing it keeps the lambda copyable.
    const auto task = std::make_shared<std::packaged_task<void()>>(std::move(job));
    mJob = task->get_future();
    MainThreadQueue::RunAsync([task] { (*task)(); });
}

void KCPClient::OnConnectEnded(bool isOpen) {
    if (!isOpen) {
        rlt = -1;
        clientState = E_State::Stoped;
    } else if (clientState == E_State::Connecting) {
        rlt = 1;
        // Work loops only while the state is Running, so this must come before the job starts.
        clientState = E_State::Running;
        RunInBackground([this] { Work(); });
    } else {
        // Disconnect was called during the connect. No worker exists to close the socket, so it is
        // closed here.
        client->Close();
        OnStopped();
    }
}

void KCPClient::OnStopped() {
    // The state is already Stoped when the handler runs, so the handler may call BeginConnect. The
    // exchange prevents a second notification.
    if (clientState.exchange(E_State::Stoped) != E_State::Stoped) Notify(OnDisconnected);
}

void KCPClient::Connect(const std::string& address, uint16_t port) {
    client = std::make_unique<Datagram::UdpSocket>([this](const std::string& piece) { Recv(piece); });
    try {
        client->Connect(address, port);
    } catch (const std::exception& error) {
        spdlog::warn("Cannot connect to {}: {}", address, error.what());
    }
    // UDP has no handshake: true means that the local socket is open, not that the server has
    // answered.
    const bool isOpen = client->Connected();
    MainThreadQueue::QueueOnMainThread(WhileAlive(this, [this, isOpen] { OnConnectEnded(isOpen); }));
}

void KCPClient::Work() {
    try {
        while (clientState == E_State::Running && client->Connected()) {
            while (sendQueue.Count() > 0) SendFrame(sendQueue.Dequeue());
            client->Update();
            std::this_thread::sleep_for(KWorkerRest);
        }
    } catch (const std::exception& error) {
        spdlog::warn("The datagram connection ends: {}", error.what());
    }
    // Reached after an exception too, so the main thread learns of the end either way.
    client->Close();
    MainThreadQueue::QueueOnMainThread(WhileAlive(this, [this] { OnStopped(); }));
}

void KCPClient::SendFrame(std::string_view message) {
    std::string frame;
    Engine::AppendNumber(frame, static_cast<uint16_t>(message.size()));
    frame += message;
    // A message of 3000 bytes makes a frame of 3002, sent as pieces of 1024, 1024 and 954 bytes.
    for (size_t start = 0; start < frame.size(); start += KPieceSize) client->Send(frame.substr(start, KPieceSize));
}

// The length is the peer's word: pieces that do not fit it are dropped, with whatever came before them.
void KCPClient::Recv(const std::string& piece) {
    RecvBuf += piece;
    const size_t length = Engine::ByteReader(RecvBuf).TakeNumber<uint16_t>();
    const size_t frameSize = pakLenSize + length;
    // The sender splits by the same rule: 1022 bytes of message still fit one piece, 1023 need
    // two.
    const bool isInPieces = frameSize > KPieceSize;
    if (isInPieces && RecvBuf.size() < frameSize) return;

    // A long frame must end exactly at a piece's end. A short one may have surplus bytes after it,
    // which are dropped.
    const bool fits = isInPieces ? RecvBuf.size() == frameSize : RecvBuf.size() >= frameSize;
    if (fits) recvQueue.Enqueue(RecvBuf.substr(pakLenSize, length));
    RecvBuf.clear();
}

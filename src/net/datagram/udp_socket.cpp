/*
 * Joins a Conversation to an asio socket that runs on its own thread. Received datagrams go from
 * that thread through the switch queue to Update, which feeds them to the conversation and hands
 * complete messages to the handler. Outgoing messages wait in the conversation until Update makes
 * it emit datagrams, which Port posts back to the socket's thread.
 */
#include "net/datagram/udp_socket.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>

#include <array>
#include <chrono>
#include <limits>
#include <random>
#include <thread>

#include "engine/core/error.h"

namespace Datagram {
namespace {

constexpr size_t KMtu = 1400;
constexpr uint32_t KUpdateInterval = 10;
constexpr int KSkipsBeforeResend = 2;
constexpr uint16_t KWindow = 512;

// The system's clock, since the game's belongs to the main thread.
template <class Duration>
uint32_t LowBitsOfNow() {
    return static_cast<uint32_t>(
        std::chrono::round<Duration>(std::chrono::system_clock::now().time_since_epoch()).count());
}

// The id lies between 1 and 2147483646, so it is never zero and also fits a signed 32-bit integer.
uint32_t NewConversationId() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    std::mt19937 generator(LowBitsOfNow<Ticks>());
    return std::uniform_int_distribution<uint32_t>(1, std::numeric_limits<int32_t>::max() - 1)(generator);
}

}  // namespace

// The open socket. Once it is made, only its own thread touches it.
class UdpSocket::Port {
public:
    Port(asio::ip::udp::endpoint server, SwitchQueue<std::string>& received)
        : mSvrEndPoint(std::move(server)), mReceived(received) {
        mSocket.connect(mSvrEndPoint);
        // Room for a full window of the largest datagrams: 512 * 1400 = 716800 bytes.
        mSocket.set_option(asio::socket_base::receive_buffer_size(KWindow * KMtu));
        // Must precede the thread, since run() returns at once when the context has no work.
        ReceiveNext();
        mThread = std::thread([this] { mContext.run(); });
    }
    // Joining before the members go ensures that no handler still uses the buffer or the socket.
    ~Port() {
        mContext.stop();
        mThread.join();
    }

    std::string Address() const { return mSvrEndPoint.address().to_string(); }

    // A datagram that cannot be sent is as good as lost on the way.
    void Send(std::string datagram) {
        // async_send does not copy its buffer, so both lambdas share ownership of the bytes until
        // the send completes.
        asio::post(mContext, [this, bytes = std::make_shared<std::string>(std::move(datagram))] {
            mSocket.async_send(asio::buffer(*bytes), [bytes](const asio::error_code&, size_t) {});
        });
    }

private:
    // An error, such as a server that does not listen yet, costs no more than a datagram.
    void ReceiveNext() {
        mSocket.async_receive_from(asio::buffer(mBuffer), mIPEndPoint,
                                   [this](const asio::error_code& error, size_t size) {
                                       if (!error) mReceived.Push(std::string(mBuffer.data(), size));
                                       // Started again even after an error, as otherwise nothing
                                       // more would be received. The buffer is free by now,
                                       // because the datagram has been copied out.
                                       ReceiveNext();
                                   });
    }

    const asio::ip::udp::endpoint mSvrEndPoint;
    asio::ip::udp::endpoint mIPEndPoint;  // The sender of the last datagram.
    SwitchQueue<std::string>& mReceived;
    std::array<char, std::numeric_limits<uint16_t>::max()> mBuffer{};
    asio::io_context mContext;
    asio::ip::udp::socket mSocket{mContext};
    std::thread mThread;
};

UdpSocket::UdpSocket(Handler handler) : evHandler(std::move(handler)) {}

UdpSocket::~UdpSocket() = default;

void UdpSocket::Connect(const std::string& host, uint16_t port) {
    // Ends the old port and its thread first. If making the new one throws, the socket simply
    // stays unconnected.
    Close();
    mUdpClient = std::make_unique<Port>(asio::ip::udp::endpoint(asio::ip::make_address(host), port), mRecvQueue);
    Configure(
        mKcp.emplace(NewConversationId(), [this](std::string datagram) { mUdpClient->Send(std::move(datagram)); }));
}

void UdpSocket::Close() {
    // Waits for the port's thread to end. The conversation stays, so a handler may call this while
    // Update is still looping over it.
    mUdpClient.reset();
}

std::string UdpSocket::RemoteAddr() const {
    return Connected() ? mUdpClient->Address() : std::string();
}

void UdpSocket::Send(std::string_view message) {
    if (!Connected() || !mKcp->Send(message)) throw Engine::EngineError("the message cannot be sent");
    // Lets the next Update flush at once instead of waiting for the scheduled time.
    mNeedUpdateFlag = true;
}

void UdpSocket::Update() {
    if (!Connected()) return;
    const uint32_t now = Clock();
    mRecvQueue.Switch();
    while (!mRecvQueue.Empty()) {
        mKcp->Input(mRecvQueue.Pop());
        mNeedUpdateFlag = true;
        // One datagram can fill a gap and so complete several messages; the loop takes them all.
        while (const std::optional<std::string> message = mKcp->Receive()) {
            if (!message->empty()) evHandler(*message);
        }
    }

    // The signed difference survives the clock's wrap: with now at 5 and the next time at
    // 4294967290 it is 11, so the update is due. This holds while the two are less than 2^31
    // milliseconds apart.
    const bool isDue = static_cast<int32_t>(now - mNextUpdateTime) >= 0;
    // Checked again because a handler may have closed the socket.
    if (!Connected() || (!mNeedUpdateFlag && !isDue)) return;
    mKcp->Update(now);
    mNextUpdateTime = mKcp->Check(now);
    mNeedUpdateFlag = false;
}

void UdpSocket::Configure(Conversation& conversation) {
    conversation.SetMtu(KMtu);
    conversation.SetNoDelay(true, KUpdateInterval, KSkipsBeforeResend, true);
    conversation.SetWindowSizes(KWindow, KWindow);
}

uint32_t UdpSocket::Clock() {
    return LowBitsOfNow<std::chrono::milliseconds>();
}

}  // namespace Datagram

#include "net/tcp_client_ex.h"

#include <spdlog/spdlog.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/error.h"
#include "net/packer.h"

namespace {

constexpr int KSocketBufferSize = 65536;
// Real time that one frame may spend on handling payloads: a third of a frame, so that a flood of them from the
// server slows the game down without holding it up.
constexpr std::chrono::milliseconds KPumpBudget{10};

}  // namespace

// The worker owns the socket from the start of an attempt until it has stored the result.
struct TCPClientEx::Socket {
    enum class TResult { ENone, EPending, ESuccess, EFailure };

    ~Socket() {
        mContext.stop();
        if (mWorker.joinable()) mWorker.join();
    }

    void Connect(const std::string& address, uint16_t port) {
        try {
            const asio::ip::tcp::endpoint peer(asio::ip::make_address(address), port);
            mStream.open(peer.protocol());
            // Nearly every message is small and waits for an answer.
            mStream.set_option(asio::ip::tcp::no_delay(true));
            mStream.set_option(asio::socket_base::receive_buffer_size(KSocketBufferSize));
            mStream.set_option(asio::socket_base::send_buffer_size(KSocketBufferSize));
            mStream.non_blocking(true);
            // Asynchronous only so that stopping the context can end it.
            mStream.async_connect(peer, [this](const asio::error_code& error) { Finish(!error); });
            mContext.run();
        } catch (const asio::system_error&) {
            Finish(false);
        }
    }

    void Finish(bool isConnected) {
        if (!isConnected) Close();
        mResult = isConnected ? TResult::ESuccess : TResult::EFailure;
    }

    void Close() {
        asio::error_code ignored;
        mStream.shutdown(asio::socket_base::shutdown_both, ignored);
        mStream.close(ignored);
    }

    asio::io_context mContext;
    asio::ip::tcp::socket mStream{mContext};
    std::atomic<TResult> mResult = TResult::ENone;
    std::thread mWorker;
};

TCPClientEx::TCPClientEx() = default;
TCPClientEx::~TCPClientEx() = default;

void TCPClientEx::BeginConnect(const std::string& address, uint16_t port) {
    if (mIsOpen) {
        mSocket->mResult = Socket::TResult::EFailure;
        return;
    }
    mFrames = Messages::FrameReader(KMaxPayloadSize);
    readedHead = false;
    mUnsent.clear();
    dur = 0;
    mStallTime = 0;
    mSocket = std::make_unique<Socket>();
    mSocket->mResult = Socket::TResult::EPending;
    mSocket->mWorker = std::thread(&Socket::Connect, mSocket.get(), address, port);
}

bool TCPClientEx::IsConnecting() const {
    return mSocket && mSocket->mResult == Socket::TResult::EPending;
}

std::string TCPClientEx::RemoteAddr() const {
    if (!mIsOpen) return {};
    asio::error_code error;
    const asio::ip::tcp::endpoint peer = mSocket->mStream.remote_endpoint(error);
    return error ? std::string() : peer.address().to_string();
}

void TCPClientEx::Update(float delta) {
    const auto keptAlive = shared_from_this();
    DeliverResult();
    Flush();
    if (mIsOpen) Receive();
    if (!mIsOpen) return;

    if (IsInsideFrame()) mStallTime += delta;
    dur += delta;
    if (dur >= timeOut) {
        spdlog::error("Disconnect cause timeout{}", static_cast<int>(timeOut));
        Disconnect();
    }
}

void TCPClientEx::DeliverResult() {
    if (!mSocket || !OnResult || IsConnecting()) return;
    const Socket::TResult result = mSocket->mResult.exchange(Socket::TResult::ENone);
    if (result == Socket::TResult::ENone) return;
    if (result == Socket::TResult::ESuccess) mIsOpen = true;
    OnResult(result == Socket::TResult::ESuccess);
}

void TCPClientEx::Receive() {
    // What an earlier frame had no time for comes first, so a fast peer cannot pile bytes up here.
    if (!DeliverPayloads()) return;

    asio::error_code error;
    std::string bytes(mSocket->mStream.available(error), '\0');
    if (!bytes.empty()) bytes.resize(mSocket->mStream.read_some(asio::buffer(bytes), error));
    if (error && error != asio::error::would_block) return Disconnect();
    if (!bytes.empty()) mStallTime = 0;
    mFrames.Append(bytes);
    DeliverPayloads();
}

// Answers whether there is time and a connection left for more.
bool TCPClientEx::DeliverPayloads() {
    const auto deadline = std::chrono::steady_clock::now() + KPumpBudget;
    while (const std::optional<std::string> payload = mFrames.Next()) {
        readedHead = false;
        dur = 0;
        mStallTime = 0;
        Engine::Guarded([&] {
            try {
                if (OnMsgReceived) OnMsgReceived(*payload);
            } catch (const PayloadError& error) {
                spdlog::error("{}", error.what());
            }
        });
        if (!mIsOpen || std::chrono::steady_clock::now() > deadline) return false;
    }
    if (mFrames.IsBroken()) {
        spdlog::error("The server announced a frame of more than {} bytes", KMaxPayloadSize);
        Disconnect();
        return false;
    }
    if (!readedHead && mFrames.PendingSize() >= Messages::KFrameHeaderSize) {
        readedHead = true;
        dur = 0;
    }
    return true;
}

void TCPClientEx::Send(std::string_view payload) {
    if (!mIsOpen) return;
    mUnsent += Messages::PackFrame(payload);
    Flush();
}

// Asio writes without the signal that a closed peer would otherwise raise.
void TCPClientEx::Flush() {
    while (mIsOpen && !mUnsent.empty()) {
        asio::error_code error;
        mUnsent.erase(0, mSocket->mStream.write_some(asio::buffer(mUnsent), error));
        if (error == asio::error::would_block) return;
        if (error) return Disconnect();
    }
}

void TCPClientEx::Disconnect() {
    const auto keptAlive = shared_from_this();
    mIsOpen = false;
    mSocket.reset();
    if (OnDisconnected) OnDisconnected();
}

/*
 * Wraps non-blocking asio sockets so that a caller can trade whole payloads over loopback by
 * polling. Sending queues bytes in mUnsent and writes what the system takes; Receive flushes the
 * rest, reads all that is there into the frame reader and hands out one payload per call.
 * FrameListener keeps its port over closing and reopening, and LoopbackFence sends a payload to
 * itself to learn that earlier bytes have arrived.
 */
#include "support/server/frame_socket.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <thread>

#include "messages/wire.h"

namespace Support {
namespace {

using asio::ip::tcp;

constexpr size_t KMaxPayloadSize = 16 * 1024 * 1024;

tcp::endpoint Loopback(uint16_t port) {
    return {asio::ip::address_v4::loopback(), port};
}

// Asio wants one for every socket, but nothing here is asynchronous, so it never runs.
asio::io_context& IdleContext() {
    static asio::io_context sContext;
    return sContext;
}

// Bound to the port, which the sockets made here share among themselves.
tcp::acceptor SharingPort(uint16_t port) {
    using ReusePort = asio::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;
    tcp::acceptor acceptor(IdleContext(), tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    // This must be set on each socket before its bind, or the second could not take the port that
    // the first holds.
    acceptor.set_option(ReusePort(true));
    acceptor.bind(Loopback(port));
    return acceptor;
}

void MakeImmediate(tcp::socket& socket) {
    socket.non_blocking(true);
    socket.set_option(tcp::no_delay(true));
}

}  // namespace

struct FrameSocket::State {
    tcp::socket mSocket{IdleContext()};
    Messages::FrameReader mFrames{KMaxPayloadSize};
    std::string mUnsent;
};

FrameSocket::FrameSocket() : mState(std::make_unique<State>()) {}
// Defaulted here and not in the header, since the unique_ptr needs the full State to destroy it.
FrameSocket::FrameSocket(FrameSocket&&) noexcept = default;
FrameSocket::~FrameSocket() = default;

FrameSocket FrameSocket::Connect(uint16_t port, std::string_view fromAddress) {
    FrameSocket result;
    asio::error_code error;
    if (!fromAddress.empty()) {
        tcp::socket& socket = result.mState->mSocket;
        socket.open(tcp::v4(), error);
        if (!error) socket.bind({asio::ip::make_address_v4(std::string(fromAddress)), 0}, error);
    }
    if (!error) result.mState->mSocket.connect(Loopback(port), error);
    if (error) {
        // A failed connect can leave the socket open, so it is closed here to make IsOpen return
        // false.
        result.Close();
    } else {
        MakeImmediate(result.mState->mSocket);
    }
    return result;
}

bool FrameSocket::IsOpen() const {
    return mState->mSocket.is_open();
}

void FrameSocket::Close() {
    asio::error_code ignored;
    mState->mSocket.close(ignored);
}

void FrameSocket::SendBytes(std::string_view bytes) {
    mState->mUnsent += bytes;
    Flush();
}

void FrameSocket::SendPayload(std::string_view payload) {
    SendBytes(Messages::PackFrame(payload));
}

bool FrameSocket::HasUnsentBytes() const {
    return IsOpen() && !mState->mUnsent.empty();
}

std::optional<std::string> FrameSocket::Receive() {
    Flush();
    std::array<char, 16 * 1024> buffer;
    while (IsOpen()) {
        asio::error_code error;
        const size_t size = mState->mSocket.read_some(asio::buffer(buffer), error);
        if (error == asio::error::would_block) break;
        if (error) Close();
        // On an error size is 0, so nothing is added, and payloads completed earlier still come
        // out, one for each call.
        mState->mFrames.Append({buffer.data(), size});
    }
    return mState->mFrames.Next();
}

// A failed write is left for the next read to find, so that what has arrived before it is not lost.
void FrameSocket::Flush() {
    if (!HasUnsentBytes()) return;
    asio::error_code ignored;
    // The system may take only a part: of 100000 bytes it may take 65536, and the other 34464 stay
    // in front of later ones. A failure takes 0 bytes and erases nothing.
    mState->mUnsent.erase(0, mState->mSocket.write_some(asio::buffer(mState->mUnsent), ignored));
}

struct FrameListener::State {
    tcp::acceptor mAcceptor{IdleContext()};
    // Bound but never listening, so that while the acceptor is closed no other socket takes the port.
    tcp::acceptor mPortKeeper{IdleContext()};
    uint16_t mPort = 0;
};

FrameListener::FrameListener() : mState(std::make_unique<State>()) {
    SetListening(true);
}

FrameListener::~FrameListener() = default;

uint16_t FrameListener::Port() const {
    return mState->mPort;
}

void FrameListener::SetListening(bool isListening) {
    if (isListening == mState->mAcceptor.is_open()) return;
    if (!isListening) return mState->mAcceptor.close();
    // The first time mPort is 0 and the system picks a free port, which is read back below; later
    // calls bind the same port again.
    mState->mAcceptor = SharingPort(mState->mPort);
    mState->mAcceptor.listen();
    mState->mAcceptor.non_blocking(true);
    mState->mPort = mState->mAcceptor.local_endpoint().port();
    if (!mState->mPortKeeper.is_open()) mState->mPortKeeper = SharingPort(mState->mPort);
}

std::optional<FrameSocket> FrameListener::Accept() {
    FrameSocket accepted;
    asio::error_code error;
    mState->mAcceptor.accept(accepted.mState->mSocket, error);
    // No client waiting and a closed listener both end here, as errors of the accept.
    if (error) return std::nullopt;
    MakeImmediate(accepted.mState->mSocket);
    return accepted;
}

FrameSocket FrameListener::AwaitClient() {
    while (true) {
        if (std::optional<FrameSocket> client = Accept()) return std::move(*client);
        std::this_thread::yield();
    }
}

void LoopbackFence::Pass() {
    // An empty payload still comes out of Receive as a value, which ends the loop; an empty
    // optional means that it is on its way.
    mEntry.SendPayload("");
    while (mExit.IsOpen() && !mExit.Receive()) std::this_thread::yield();
}

}  // namespace Support

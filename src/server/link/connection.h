#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "messages/wire.h"
#include "server/link/link.h"

namespace Server {

// The socket of one client. The listener owns it, and shares it with the reads and writes that are under way. It
// holds a few whole requests until the listener takes them, and reads no more meanwhile, so that a client that sends
// faster than it is served waits in its own socket.
class Connection : public Link, public std::enable_shared_from_this<Connection> {
public:
    // A connection that has not been admitted by then is closed.
    Connection(asio::ip::tcp::socket socket, Traffic& traffic, std::chrono::steady_clock::time_point loginDeadline);

    void Start();
    void Send(std::string_view payload) override;
    void Close() override;
    void Admit() override;

    // The next request, while the client is taking its answers.
    std::optional<std::string> TakeRequest();
    bool HasRequests() const;
    // Whether a request waits and may be taken now.
    bool IsReady() const;

    // Whether the socket is closed, or the client has been silent or unknown for so long that it is given up now.
    bool CheckEnded();
    bool IsBusy() const;
    const asio::ip::address& Address() const { return mAddress; }

private:
    void Read();
    void Write();
    void Abort();
    size_t UnsentSize() const { return mWriting.size() + mWaiting.size(); }
    // What the system has taken from us and the client not yet from the system.
    size_t QueuedSize() const;

    asio::ip::tcp::socket mSocket;
    asio::ip::address mAddress;
    Traffic& mTraffic;
    std::optional<std::chrono::steady_clock::time_point> mLoginDeadline;

    std::array<char, 4096> mReadBuffer{};
    Messages::FrameReader mFrames;
    std::deque<std::string> mRequests;
    bool mIsReading = false;
    // The client has closed its end or broken the framing.
    bool mIsInputOver = false;
    std::chrono::steady_clock::time_point mLastHeard = std::chrono::steady_clock::now();

    // The bytes that the socket is taking now, and those that wait behind them.
    std::string mWriting;
    std::string mWaiting;
    size_t mLargestFrame = 0;
    bool mIsClosing = false;
};

}  // namespace Server

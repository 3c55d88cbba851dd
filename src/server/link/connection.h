#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <memory>
#include <string>

#include "messages/wire.h"
#include "server/link/link.h"

namespace Server {

// The socket of one client. The listener owns it, and shares it with the reads and writes that are under way.
class Connection : public Link, public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::ip::tcp::socket socket, LinkObserver& observer, Traffic& traffic);

    void Start();
    void Send(std::string_view payload) override;
    void Close() override;

    // Whether the socket is closed, or the client has been silent for so long that it is given up now.
    bool CheckEnded();
    bool IsBusy() const;

private:
    void Read();
    void Deliver(std::string_view bytes);
    void Write();
    void Abort();

    asio::ip::tcp::socket mSocket;
    LinkObserver& mObserver;
    Traffic& mTraffic;

    std::array<char, 4096> mReadBuffer{};
    Messages::FrameReader mFrames;
    std::chrono::steady_clock::time_point mLastHeard = std::chrono::steady_clock::now();

    // The bytes that the socket is taking now, and those that wait behind them.
    std::string mWriting;
    std::string mWaiting;
    bool mIsClosing = false;
};

}  // namespace Server

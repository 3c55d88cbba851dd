#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/datagram/conversation.h"
#include "net/datagram/switch_queue.h"

namespace Datagram {

// A UDP socket and its conversation with one server. One thread at a time uses it; a thread of its own moves the
// datagrams.
class UdpSocket {
public:
    // Gets each message, from inside Update.
    using Handler = std::function<void(const std::string& message)>;

    explicit UdpSocket(Handler handler);
    ~UdpSocket();

    // `host` is an IP address in text form. Throws when it is not, or when there is no socket to be had.
    void Connect(const std::string& host, uint16_t port);
    void Close();
    bool Connected() const { return mUdpClient != nullptr; }
    // Empty unless connected.
    std::string RemoteAddr() const;

    // Bytes or text, as one message. Throws when it cannot be sent.
    void Send(std::string_view message);
    void Update();

    // The settings of both ends.
    static void Configure(Conversation& conversation);
    // Milliseconds since 1970, cut to 32 bits.
    static uint32_t Clock();

private:
    class Port;

    static constexpr size_t KQueueCapacity = 128;

    Handler evHandler;
    SwitchQueue<std::string> mRecvQueue{KQueueCapacity};
    std::unique_ptr<Port> mUdpClient;
    std::optional<Conversation> mKcp;
    bool mNeedUpdateFlag = true;
    uint32_t mNextUpdateTime = 0;
};

}  // namespace Datagram

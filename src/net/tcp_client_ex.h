#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "messages/wire.h"

// The client's end of one attempt at a TCP connection. It connects on a worker thread; everything else, its three
// notifications too, happens on the main thread and never blocks. Payloads are opaque bytes here.
//
// It must be held by a shared_ptr: a notification may make the owner drop it in the middle of a call. Dropping it
// closes the socket without a notification.
class TCPClientEx : public std::enable_shared_from_this<TCPClientEx> {
public:
    // Seconds without a whole header or body after which the connection counts as lost.
    static constexpr float timeOut = 120;
    static constexpr size_t KMaxPayloadSize = size_t{16} << 20;

    // Once for each attempt, from inside Update.
    std::function<void(bool isConnected)> OnResult;
    std::function<void()> OnDisconnected;
    std::function<void(const std::string& payload)> OnMsgReceived;

    TCPClientEx();
    ~TCPClientEx();

    // `address` is an IP address in text form.
    void BeginConnect(const std::string& address, uint16_t port);
    // Whether the worker thread is still at it.
    bool IsConnecting() const;
    bool Connected() const { return mIsOpen; }
    // Whether part of a frame has come and the rest has not.
    bool IsInsideFrame() const { return mFrames.PendingSize() > 0; }
    // Seconds of tick time for which the frame under way has brought nothing new: neither a byte nor a whole payload.
    float StalledFor() const { return mStallTime; }
    // Empty unless connected.
    std::string RemoteAddr() const;

    // Once a frame: delivers the connect result and the payloads that have arrived, and counts the idle time.
    void Update(float delta);
    // Dropped silently unless connected. What the socket does not take at once goes out in later frames.
    void Send(std::string_view payload);
    void Disconnect();

private:
    struct Socket;

    void DeliverResult();
    void Receive();
    bool DeliverPayloads();
    void Flush();

    std::unique_ptr<Socket> mSocket;
    bool mIsOpen = false;
    Messages::FrameReader mFrames{KMaxPayloadSize};
    bool readedHead = false;
    std::string mUnsent;
    // The idle time, in seconds.
    float dur = 0;
    float mStallTime = 0;
};

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Support {

// One end of a loopback connection that carries frames. No call waits for the other end.
class FrameSocket {
public:
    // Closed from the start when nobody listens there. A loopback address other than the usual one makes the
    // connection come from there, as if from another machine.
    static FrameSocket Connect(uint16_t port, std::string_view fromAddress = {});
    FrameSocket(FrameSocket&&) noexcept;
    ~FrameSocket();

    bool IsOpen() const;
    void Close();

    // What the socket does not take at once goes out during later calls of Receive.
    void SendBytes(std::string_view bytes);
    void SendPayload(std::string_view payload);
    bool HasUnsentBytes() const;

    // The next whole payload, also one that arrived before the other end closed.
    std::optional<std::string> Receive();

private:
    friend class FrameListener;
    struct State;

    FrameSocket();
    void Flush();

    std::unique_ptr<State> mState;
};

// Listens on a free loopback port.
class FrameListener {
public:
    FrameListener();
    ~FrameListener();

    uint16_t Port() const;
    // While it is not listening, attempts to connect fail.
    void SetListening(bool isListening);
    std::optional<FrameSocket> Accept();
    // For a client that has connected already.
    FrameSocket AwaitClient();

private:
    struct State;
    std::unique_ptr<State> mState;
};

// A busy system may hand loopback bytes over some time after they were written, but it keeps their order. So when a
// byte has passed through this connection, what the thread wrote to others before it has arrived too.
class LoopbackFence {
public:
    void Pass();

private:
    FrameListener mListener;
    FrameSocket mEntry = FrameSocket::Connect(mListener.Port());
    FrameSocket mExit = mListener.AwaitClient();
};

}  // namespace Support

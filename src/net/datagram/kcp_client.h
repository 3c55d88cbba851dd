#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "net/datagram/concurrent_queue.h"
#include "net/datagram/udp_socket.h"

// A connection to one server over UDP, shaped like TCPClientEx: messages arrive whole, once and in order. A worker does
// the network's work; every call and notification belongs to the main thread. Destroying it ends the worker without a
// notification.
class KCPClient final : public Engine::Object {
public:
    enum class E_State { Connecting, Running, Stopping, Stoped };

    // The largest message, and the bytes of the length before it.
    static constexpr size_t pakSize = 65535;
    static constexpr size_t pakLenSize = 2;
    // Seconds without a message after which it disconnects.
    static constexpr float timeOut = 20;

    // Once for each attempt, from inside Update.
    std::function<void(bool isConnected)> OnResult;
    std::function<void()> OnDisconnected;
    std::function<void(const std::string& message)> OnMsgReceived;

    ~KCPClient() override;

    // `address` is an IP address in text form. Unless the client has stopped, the attempt fails and changes nothing.
    void BeginConnect(const std::string& address, uint16_t port);
    bool Connected() const { return clientState == E_State::Running || clientState == E_State::Stopping; }

    // Once a frame: delivers the connect result and the messages that have arrived, and counts the idle time.
    void Update(float delta);
    // Dropped silently unless connected. Throws EngineError for a message above pakSize.
    void Send(std::string message);
    void Disconnect();

private:
    class DestroyListenner;

    // ---- On the main thread
    void RunInBackground(std::function<void()> job);
    void OnConnectEnded(bool isOpen);
    void OnStopped();
    void OnDestroyed() { Disconnect(); }

    // ---- In the background
    void Connect(const std::string& address, uint16_t port);
    void Work();
    void SendFrame(std::string_view message);
    void Recv(const std::string& piece);

    static inline Ref<DestroyListenner> destroyListenner;

    std::atomic<E_State> clientState = E_State::Stoped;
    // The connect result that is not yet reported: 1 or -1.
    int rlt = 0;
    // The idle time, in seconds.
    float dur = 0;
    std::future<void> mJob;

    Obrim::ConcurrentQueue<std::string> recvQueue;
    Obrim::ConcurrentQueue<std::string> sendQueue;

    // While a job runs, these are the job's.
    std::unique_ptr<Datagram::UdpSocket> client;
    std::string RecvBuf;  // The pieces so far of a long frame.
};

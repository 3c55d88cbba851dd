#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "server/local_server.h"
#include "support/server/frame_socket.h"
#include "support/server/payload_log.h"

namespace Support {

// Stands between clients and a server, and passes messages on until it is told to do otherwise. It works only inside
// Step. A fault hits the next message of its type, whether request, answer or push, and is then used up; ask twice to
// hit two.
class FaultProxy {
public:
    explicit FaultProxy(uint16_t serverPort) : mServerPort(serverPort) {}

    // Where clients connect to.
    uint16_t Port() const { return mListener.Port(); }

    // Returns whether anything moved or is still to be sent.
    bool Step();
    // Steps the proxy and the server in turn until neither has anything left to do.
    void Settle(Server::LocalServer& server);

    // Keeps the message back until ReleaseDelayed. Later ones overtake it.
    void Delay(Msg::MsgType type);
    void ReleaseDelayed();
    void Lose(Msg::MsgType type);
    // Keeps its type and gives it a body that does not parse.
    void Garble(Msg::MsgType type);
    // Cuts the link in place of passing the message on.
    void CutAt(Msg::MsgType type);
    // The same after passing on all of its frame but the last byte.
    void CutInside(Msg::MsgType type);
    // Passes on all of its frame but the last byte and stalls, as SetStalled does. The byte goes first when that ends.
    void StallInside(Msg::MsgType type);

    template <class Message>
    void Rewrite(std::function<void(Message&)> change) {
        AddFault(Messages::TypeOf<Message>(), [change](Delivery& delivery) {
            Message message = Unpack<Message>(delivery.mPayload);
            change(message);
            delivery.mTo->SendPayload(Messages::PackPayload(message));
        });
    }

    // These act at once, on every link.
    void Cut();
    void SendToClients(const google::protobuf::Message& message);
    void SendBytesToClients(std::string_view bytes);
    // While the server is out of reach, no client can connect. Open links stay.
    void SetReachable(bool isReachable) { mListener.SetListening(isReachable); }
    // While stalled, all that the server sends waits, in its order.
    void SetStalled(bool isStalled);
    // Sees every payload from the server, before any other fault, and may change it. An empty function ends that.
    void Tamper(std::function<void(std::string& payload)> change) { mTamper = std::move(change); }

    // All that has come in from either side, as it was before any fault.
    PayloadLog& Seen() { return mSeen; }
    int ConnectionCount() const { return mConnectionCount; }

private:
    struct Link {
        std::shared_ptr<FrameSocket> mClient;
        std::shared_ptr<FrameSocket> mServer;
    };

    struct Delivery {
        std::string mPayload;
        std::shared_ptr<FrameSocket> mTo;
    };

    struct Fault {
        Msg::MsgType mType;
        std::function<void(Delivery&)> mAction;
    };

    void AddFault(Msg::MsgType type, std::function<void(Delivery&)> action);
    bool Forward(FrameSocket& from, const std::shared_ptr<FrameSocket>& to, bool isFromServer);

    uint16_t mServerPort;
    FrameListener mListener;
    LoopbackFence mFence;
    std::vector<Link> mLinks;
    std::list<Fault> mFaults;
    std::vector<Delivery> mDelayed;
    // The ends of frames that a stall has cut short.
    std::vector<std::pair<std::shared_ptr<FrameSocket>, std::string>> mStalledBytes;
    bool mIsStalled = false;
    std::function<void(std::string&)> mTamper;
    PayloadLog mSeen;
    int mConnectionCount = 0;
};

}  // namespace Support

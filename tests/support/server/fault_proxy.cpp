/*
 * Relays payloads between each client and a server connection of its own, and applies queued
 * faults on the way. Step accepts clients and runs Forward in both directions over each link.
 * Forward takes the first fault queued for a payload's type, runs its action in place of the
 * normal send and drops it. Delayed payloads and held-back ends of frames stay in members until
 * ReleaseDelayed or SetStalled hands them on.
 */
#include "support/server/fault_proxy.h"

#include <algorithm>
#include <utility>

namespace Support {

bool FaultProxy::Step() {
    bool hasMoved = false;
    while (std::optional<FrameSocket> client = mListener.Accept()) {
        // When the server cannot be reached, Connect gives a closed socket, and the check below
        // closes the client in the same Step.
        mLinks.push_back({std::make_shared<FrameSocket>(std::move(*client)),
                          std::make_shared<FrameSocket>(FrameSocket::Connect(mServerPort))});
        ++mConnectionCount;
        hasMoved = true;
    }
    for (const Link& link : mLinks) {
        hasMoved |= Forward(*link.mClient, link.mServer, false);
        // While stalled, the server's socket is not even read, so a close by the server shows only
        // once the stall ends.
        if (!mIsStalled) hasMoved |= Forward(*link.mServer, link.mClient, true);
        if (link.mClient->IsOpen() && link.mServer->IsOpen()) continue;
        link.mClient->Close();
        link.mServer->Close();
    }
    // The erase stands first, since the other way round a true hasMoved would skip it and leave
    // closed links in the list.
    return std::erase_if(mLinks, [](const Link& link) { return !link.mClient->IsOpen(); }) > 0 || hasMoved;
}

void FaultProxy::Settle(Server::LocalServer& server) {
    // Bounded, because bytes may also be waiting for a client that only its own test can step.
    constexpr int KMaxRounds = 1000;
    for (int round = 0; round < KMaxRounds; ++round) {
        // Without the fence, bytes written in the last round might still be on their way, and both
        // sides would look idle too early.
        mFence.Pass();
        const bool hasProxyMoved = Step();
        if (!server.Step() && !hasProxyMoved && !server.IsBusy()) return;
    }
}

void FaultProxy::Delay(Msg::MsgType type) {
    AddFault(type, [this](Delivery& delivery) { mDelayed.push_back(delivery); });
}

void FaultProxy::ReleaseDelayed() {
    for (const Delivery& delivery : std::exchange(mDelayed, {})) delivery.mTo->SendPayload(delivery.mPayload);
}

void FaultProxy::Lose(Msg::MsgType type) {
    AddFault(type, [](Delivery&) {});
}

void FaultProxy::Garble(Msg::MsgType type) {
    AddFault(type, [](Delivery& delivery) {
        // Both bytes have the top bit set, which says that more of the number follows, so the
        // parser runs out of input inside a tag.
        const std::string endlessTag = "\xff\xff";
        delivery.mTo->SendPayload(delivery.mPayload.substr(0, Messages::KPayloadHeaderSize) + endlessTag);
    });
}

void FaultProxy::CutAt(Msg::MsgType type) {
    AddFault(type, [](Delivery& delivery) { delivery.mTo->Close(); });
}

void FaultProxy::CutInside(Msg::MsgType type) {
    AddFault(type, [](Delivery& delivery) {
        const std::string frame = Messages::PackFrame(delivery.mPayload);
        delivery.mTo->SendBytes(std::string_view(frame).substr(0, frame.size() - 1));
        delivery.mTo->Close();
    });
}

void FaultProxy::StallInside(Msg::MsgType type) {
    AddFault(type, [this](Delivery& delivery) {
        const std::string frame = Messages::PackFrame(delivery.mPayload);
        delivery.mTo->SendBytes(std::string_view(frame).substr(0, frame.size() - 1));
        mStalledBytes.emplace_back(delivery.mTo, frame.substr(frame.size() - 1));
        mIsStalled = true;
    });
}

void FaultProxy::SetStalled(bool isStalled) {
    mIsStalled = isStalled;
    if (isStalled) return;
    for (const auto& [to, bytes] : std::exchange(mStalledBytes, {})) to->SendBytes(bytes);
}

void FaultProxy::Cut() {
    for (const Link& link : std::exchange(mLinks, {})) {
        link.mClient->Close();
        link.mServer->Close();
    }
}

void FaultProxy::SendToClients(const google::protobuf::Message& message) {
    SendBytesToClients(Messages::PackFrame(Messages::PackPayload(message)));
}

void FaultProxy::SendBytesToClients(std::string_view bytes) {
    for (const Link& link : mLinks) link.mClient->SendBytes(bytes);
}

void FaultProxy::AddFault(Msg::MsgType type, std::function<void(Delivery&)> action) {
    mFaults.push_back({type, std::move(action)});
}

bool FaultProxy::Forward(FrameSocket& from, const std::shared_ptr<FrameSocket>& to, bool isFromServer) {
    bool hasMoved = false;
    // A fault may stall the server's side in the middle.
    while (!(isFromServer && mIsStalled)) {
        std::optional<std::string> payload = from.Receive();
        if (!payload) break;
        hasMoved = true;
        mSeen.Add(*payload);
        if (isFromServer && mTamper) mTamper(*payload);
        const std::optional<Msg::MsgType> type = Messages::PayloadType(*payload);
        // Faults of one type are used up in the order they were added, and a payload without a
        // type matches none.
        const auto fault = std::ranges::find_if(mFaults, [&](const Fault& next) { return next.mType == type; });
        if (fault == mFaults.end()) {
            to->SendPayload(*payload);
            continue;
        }
        Delivery delivery{*payload, to};
        fault->mAction(delivery);
        // A list keeps this iterator valid even when the action has queued another fault.
        mFaults.erase(fault);
    }
    return hasMoved || to->HasUnsentBytes();
}

}  // namespace Support

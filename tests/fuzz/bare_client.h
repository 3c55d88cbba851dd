#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/application.h"
#include "messages/msg_type.pb.h"

namespace Fuzzing {

// The connection and the player state, without scenes or screens.
class BareClient {
public:
    struct Request {
        Msg::MsgType answerType;
        std::function<void()> send;
    };

    // One of each kind that the player state sends after its login, in an order in which a veteran is granted most.
    static const std::vector<Request>& Requests();

    explicit BareClient(uint16_t serverPort);

    void Frame();
    // Calls `serve` between the frames. Gives up on a login that does not end.
    void LogIn(const std::function<void()>& serve);

private:
    Engine::Application mApplication{{.isHeadless = true}};
};

}  // namespace Fuzzing

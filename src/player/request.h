#pragma once

#include <functional>

#include "net/main_client.h"
#include "player/xrole.h"

// The one way that every request of XRole goes. Only its own source files include this.

// What a request does to the player state, in the order in which the steps run. Each is optional.
template <class Answer>
struct RequestSteps {
    using Step = std::function<void(const Answer&)>;

    std::function<void()> mOnSent;
    // Whatever the answer's `err` says.
    Step mOnAnyAnswer;
    // The rest runs only for an `err` of 0, with the Reply between mApply and mAfterReply.
    std::function<bool()> mCanApply;
    Step mApply;
    Step mAfterReply;
    // Whatever `err` says, again.
    std::function<void()> mFinally;
};

namespace Requests {

// The hooks that every message passes on its way. Messages hold the device id and private texts, so neither logs.
inline void LogSendMsg(const google::protobuf::Message&) {}
inline void LogRecvMsg(const google::protobuf::Message&) {}

template <class Message>
Message Receive(const std::string& payload) {
    Message message = Packer::Unpack<Message>(payload);
    LogRecvMsg(message);
    return message;
}

// Shows a refusal's toast. The schema spells the text's field in two ways, and two answers cannot be refusals.
template <class Answer>
bool IsAccepted(const Answer& answer) {
    if constexpr (requires { answer.errstr(); }) {
        XRole::LogErr(answer.err(), answer.errstr());
        return answer.err() == 0;
    } else if constexpr (requires { answer.err_str(); }) {
        XRole::LogErr(answer.err(), answer.err_str());
        return answer.err() == 0;
    } else {
        return true;
    }
}

// Answers whether the request succeeded.
template <class Answer>
bool TakeAnswer(const Answer& answer, const Reply<Answer>& reply, const RequestSteps<Answer>& steps) {
    const bool isAccepted = IsAccepted(answer);
    if (steps.mOnAnyAnswer) steps.mOnAnyAnswer(answer);
    const bool isSuccess = isAccepted && (!steps.mCanApply || steps.mCanApply());
    if (isSuccess) {
        if (steps.mApply) steps.mApply(answer);
        reply.Succeed(answer);
        if (steps.mAfterReply) steps.mAfterReply(answer);
    }
    if (steps.mFinally) steps.mFinally();
    return isSuccess;
}

// Runs one locked exchange, and reports any end but success once the lock is gone.
Task Run(MainClient& client, Msg::MsgType answerType, std::function<void()> send,
         std::function<bool(const std::string& payload)> takeAnswer, std::function<void(TFailure)> fail);

}  // namespace Requests

template <class Answer>
Task XRole::Request(const google::protobuf::Message& request, Reply<Answer> reply, RequestSteps<Answer> steps) {
    Requests::LogSendMsg(request);
    auto send = [client = mMainClient, payload = Packer::PackMsg(request), onSent = steps.mOnSent] {
        client->SendBMsg(payload);
        if (onSent) onSent();
    };
    auto takeAnswer = [reply, steps](const std::string& payload) {
        return Requests::TakeAnswer(Requests::Receive<Answer>(payload), reply, steps);
    };
    return Requests::Run(*mMainClient, Messages::TypeOf<Answer>(), send, takeAnswer,
                         [reply](TFailure failure) { reply.Fail(failure); });
}

/*
 * Carries one request to its end: it waits for the exchange, lets takeAnswer judge the payload,
 * and reports any other end as a TFailure.
 */
#include "player/request.h"

Task Requests::Run(MainClient& client, Msg::MsgType answerType, std::function<void()> send,
                   std::function<bool(const std::string& payload)> takeAnswer, std::function<void(TFailure)> fail) {
    // Lives in the coroutine frame, so onAnswer may refer to it across the co_await.
    bool isSuccess = false;
    const MainClient::PayloadHandler onAnswer = [&](const std::string& payload) { isSuccess = takeAnswer(payload); };
    const TExchange exchange = co_await client.IE_DoRequest(answerType, send, onAnswer);
    if (isSuccess) co_return;

    switch (exchange) {
        case TExchange::EAnswered: fail(TFailure::ERefused); break;
        case TExchange::ENotSent: fail(TFailure::ENotSent); break;
        case TExchange::EUnanswered: fail(TFailure::ELost); break;
    }
}

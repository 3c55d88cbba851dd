/*
 * Keeps raw payloads as they arrived and decodes them only when asked. Types, All and Last go
 * through the whole list on each call, and All and Last hand matching payloads to Unpack, which
 * throws when one does not parse.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "messages/wire.h"

namespace Support {

template <class Message>
Message Unpack(std::string_view payload) {
    Message message;
    if (!Messages::ParsePayload(payload, message)) throw std::runtime_error("a broken " + message.GetTypeName());
    return message;
}

// Payloads in the order of their arrival.
class PayloadLog {
public:
    void Add(std::string payload) { mPayloads.push_back(std::move(payload)); }
    void Clear() { mPayloads.clear(); }
    const std::vector<std::string>& Payloads() const { return mPayloads; }

    std::vector<Msg::MsgType> Types() const {
        std::vector<Msg::MsgType> types;
        for (const std::string& payload : mPayloads) {
            // Payloads without a type are left out, so an index here need not fit Payloads.
            if (const auto type = Messages::PayloadType(payload)) types.push_back(*type);
        }
        return types;
    }

    template <class Message>
    std::vector<Message> All() const {
        std::vector<Message> messages;
        for (const std::string& payload : mPayloads) {
            if (Messages::PayloadType(payload) == Messages::TypeOf<Message>())
                messages.push_back(Unpack<Message>(payload));
        }
        return messages;
    }

    // Throws when there is none.
    template <class Message>
    Message Last() const {
        // Decodes every message of the type, so a broken earlier one throws too, even if the last
        // is whole.
        const std::vector<Message> messages = All<Message>();
        if (messages.empty()) throw std::runtime_error("no " + Message::descriptor()->name() + " has arrived");
        return messages.back();
    }

private:
    std::vector<std::string> mPayloads;
};

}  // namespace Support

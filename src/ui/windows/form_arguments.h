#pragma once

#include <google/protobuf/message.h>

#include <concepts>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/engine.h"

namespace Windowing {

// A message on its way into a form. One that the opener holds shared stays shared; any other is copied.
class FormMessage {
public:
    template <std::derived_from<google::protobuf::Message> Message>
    FormMessage(std::shared_ptr<Message> message) : mMessage(std::move(message)) {}
    template <std::derived_from<google::protobuf::Message> Message>
    FormMessage(const Message& message) : mMessage(std::make_shared<Message>(message)) {}

    // Throws EngineError for a message of another class.
    template <class Message>
    std::shared_ptr<const Message> As() const {
        auto message = std::dynamic_pointer_cast<const Message>(mMessage);
        if (!message) throw EngineError("the form was given no " + Engine::TypeName(typeid(Message)));
        return message;
    }

private:
    std::shared_ptr<const google::protobuf::Message> mMessage;
};

// What else a form can be given: a number or some texts.
using FormObject = std::variant<int, std::vector<std::string>>;

}  // namespace Windowing

#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/handlers.h"
#include "engine/core/per_run.h"

namespace Windowing {

struct KeyValuesUpdate {
    std::string Key;
    std::any Values;
};

// Carries messages between forms that do not know each other, by a type that both spell alike.
class MessageCenter {
public:
    // Listeners run in the order added. The handler takes a `const KeyValuesUpdate&`; see Engine::Handler.
    template <class Target, class Function>
    static void AddMsgListener(const std::string& messageType, Target* target, Function handler) {
        (*sListeners)[messageType].Add(target, std::move(handler));
    }

    static void SendMessage(const std::string& messageType, const KeyValuesUpdate& payload) {
        if (const auto found = sListeners->find(messageType); found != sListeners->end()) found->second(payload);
    }

private:
    static inline Engine::PerRun<std::map<std::string, Engine::Handlers<const KeyValuesUpdate&>>> sListeners;
};

}  // namespace Windowing

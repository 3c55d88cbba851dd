#pragma once

#include <concepts>
#include <initializer_list>
#include <map>

#include "engine/engine.h"
#include "framework/events/event_args.h"
#include "framework/events/notification_msg.h"

// One post, as its handlers see it. It converts to the argument's own class, so a handler may ask for just that.
struct Notification {
    const Engine::Object* mSender;
    const EventArgs& mArgs;

    template <std::derived_from<EventArgs> Args>
    operator const Args&() const {
        const auto* args = dynamic_cast<const Args*>(&mArgs);
        if (!args) throw EngineError("the notification carries no " + Engine::TypeName(typeid(Args)));
        return *args;
    }
};

// A table from notification ids to handlers. A handler takes nothing, the argument's class or the whole Notification.
//
//     void GuildUIForm::OnMemberLeft(const GuildOtherLeave& left);
//     hub.AddEventHandler(NotificationMsg::ClanOnLeavedNotifyToClan, this, &GuildUIForm::OnMemberLeft);
//     hub.AddEventHandler({NotificationMsg::GOLD, NotificationMsg::GEM}, this, &XShop::RefreshCoins);
//     hub.PostNotification(NotificationMsg::ClanOnLeavedNotifyToClan, this, GuildOtherLeave(playerId));
class XNotificationCenterBase {
public:
    // A handler that is added twice runs twice. One whose component is destroyed needs no removing.
    template <class Target, class Function>
    void AddEventHandler(NotificationMsg id, Target* target, Function function) {
        eventTable[id].Add(target, std::move(function));
    }
    template <class Target, class Function>
    void AddEventHandler(std::initializer_list<NotificationMsg> ids, Target* target, Function function) {
        for (const NotificationMsg id : ids) AddEventHandler(id, target, function);
    }

    // Removes the last equal handler.
    template <class Target, class Method>
    void RemoveEventHandler(NotificationMsg id, Target* target, Method method) {
        eventTable[id].Remove(target, method);
    }
    // Removes all handlers of this target, whatever their ids.
    template <class Target>
    void RemoveEventHandlers(Target* target) {
        for (auto& [id, handlers] : eventTable) handlers.RemoveAll(target);
    }

    // Runs the handlers that the id had when the post began, in order. One that throws ends the post.
    void PostNotification(NotificationMsg id, const Engine::Object* sender = nullptr, const EventArgs& args = {}) const;

protected:
    std::map<NotificationMsg, Handlers<const Notification&>> eventTable;
};

// The game's one hub.
class UINotificationCenter final : public XNotificationCenterBase {
public:
    static UINotificationCenter& Instance();

    void ClearTable() { eventTable.clear(); }
};

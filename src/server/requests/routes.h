#pragma once

#include <functional>
#include <map>

#include "messages/wire.h"
#include "server/world/context.h"

namespace Server {

// Which function serves which request of a logged-in player. A handler reads the request, changes the records and fills
// the answer, or throws a Refusal. A refused answer keeps what had been filled in by then.
class Routes {
public:
    using Message = google::protobuf::Message;

    struct Route {
        const Message* mRequestPrototype;
        // None for a one-way message.
        const Message* mAnswerPrototype;
        std::function<void(Context&, const Message& request, Message* answer)> mServe;
    };

    template <class Request, class Answer>
    void Add(void (*handler)(Context&, const Request&, Answer&)) {
        const auto serve = [handler](Context& context, const Message& request, Message* answer) {
            handler(context, static_cast<const Request&>(request), static_cast<Answer&>(*answer));
        };
        mRoutes[Messages::TypeOf<Request>()] = {&Request::default_instance(), &Answer::default_instance(), serve};
    }

    template <class Request>
    void Add(void (*handler)(Context&, const Request&)) {
        const auto serve = [handler](Context& context, const Message& request, Message*) {
            handler(context, static_cast<const Request&>(request));
        };
        mRoutes[Messages::TypeOf<Request>()] = {&Request::default_instance(), nullptr, serve};
    }

    const Route* Find(Msg::MsgType type) const {
        const auto found = mRoutes.find(type);
        return found == mRoutes.end() ? nullptr : &found->second;
    }

private:
    std::map<Msg::MsgType, Route> mRoutes;
};

// One for each file of this folder.
void AddBattleRoutes(Routes& routes);
void AddCardRoutes(Routes& routes);
void AddClanRoutes(Routes& routes);
void AddFriendRoutes(Routes& routes);
void AddMailRoutes(Routes& routes);
void AddProfileRoutes(Routes& routes);
void AddShopRoutes(Routes& routes);
void AddTableRoutes(Routes& routes);

// The client sets the same bits after the same answers, and reports them too.
inline void MarkGuideStep(Msg::RoleInfo& info, Msg::TGuideBit step) {
    info.set_guidebits(info.guidebits() | step);
}

}  // namespace Server

#include "framework/events/notification_center.h"

namespace {

PerRun<UINotificationCenter> sNotificationCenter;

}  // namespace

void XNotificationCenterBase::PostNotification(NotificationMsg id, const Engine::Object* sender,
                                               const EventArgs& args) const {
    const auto handlers = eventTable.find(id);
    if (handlers != eventTable.end()) handlers->second.CallUnguarded({sender, args});
}

UINotificationCenter& UINotificationCenter::Instance() {
    return *sNotificationCenter;
}

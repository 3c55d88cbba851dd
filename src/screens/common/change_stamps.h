#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>

#include "framework/events/notification_msg.h"

// When a screen last saw each kind of change, so that it can catch up with what happened while it was hidden. Stamps
// are whole seconds, and a change in the very second of a stamp counts as seen.
class ChangeStamps {
public:
    // The screen is up to date with these kinds. It watches those that it has stamped.
    void Stamp(std::initializer_list<NotificationMsg> kinds);
    // Whether the player state has a later change of a watched kind. Those kinds are stamped.
    bool TakeChanges();

private:
    std::map<NotificationMsg, int64_t> mSeenAt;
};

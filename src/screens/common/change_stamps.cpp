/*
 * Keeps the time of the last look for each watched kind.
 */
#include "screens/common/change_stamps.h"

#include "framework/framework.h"
#include "player/xrole.h"

void ChangeStamps::Stamp(std::initializer_list<NotificationMsg> kinds) {
    for (const NotificationMsg kind : kinds) mSeenAt[kind] = Obrim::XTools::GetTimeStamp();
}

bool ChangeStamps::TakeChanges() {
    bool hasChanged = false;
    for (auto& [kind, seenAt] : mSeenAt) {
        // The loop goes on after a hit, so that one call stamps all the changed kinds.
        if (!XRole::instance()->TakeChange(kind, seenAt)) continue;
        seenAt = Obrim::XTools::GetTimeStamp();
        hasChanged = true;
    }
    return hasChanged;
}

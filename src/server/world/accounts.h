#pragma once

#include <string_view>

#include "server/world/context.h"

namespace Server {

// A player at the start of the game: the starter team, the guide's food, some money and the welcome mail.
Saved::Player& CreatePlayer(Context& context, std::string_view deviceId);

// Gives the device's account, made if need be, this record. A name that is missing or another's stays as it was.
Saved::Player& InstallRecord(Context& context, std::string_view deviceId, const Msg::RoleInfo& record);

}  // namespace Server

#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "messages/msg.pb.h"

// The pictures and words of a guild, for every screen that shows one. The values come from the server, so each function
// has an answer for one that the tables do not know.
namespace Guild {

constexpr int KMaxMembers = 30;

SpritePtr IconOf(int32_t iconIndex);
// The "Unknown" flag for a nation without a row.
SpritePtr FlagOf(int32_t nationId);
// The default head for a hero without a row.
SpritePtr HeadOf(int32_t headId);

// An unknown join type counts as invitation only.
Msg::TClanJoinType JoinTypeOf(const Msg::ClanProfile& profile);
std::string JoinTypeText(Msg::TClanJoinType type);
std::string TitleText(Msg::TClanTitle title);

}  // namespace Guild

#pragma once

#include "server/world/context.h"

// The wire's records, put together from the saved ones.
namespace Server::View {

// Only members see a clan's chat and applications.
enum class TAudience { EMember, EStranger };

Msg::RoleInfo Record(const Context& context, const Saved::Player& player, TAudience audience);
Msg::RoleBriefInfo Card(const Context& context, const Saved::Player& player);

Msg::Clan Clan(const Context& context, const Saved::Clan& clan, TAudience audience);
Msg::ClanProfile Profile(const Context& context, const Saved::Clan& clan);

Msg::RequestEvent FriendRequest(const Context& context, const Msg::RequestItem& request);

}  // namespace Server::View

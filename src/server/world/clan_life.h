#pragma once

#include <string_view>

#include "server/world/context.h"

namespace Server {

// A view of one clan through which it changes. Each change is also pushed to the members, whose clients take nearly
// all changes from pushes alone. Whether the actor has the right to it is the caller's to check.
class ClanLife {
public:
    ClanLife(Context& context, Saved::Clan& clan) : mContext(context), mClan(clan) {}

    // Makes a clan of one. The founder is not told.
    static Saved::Clan& Found(Context& context, Saved::Player& founder, const Msg::ClanProfile& profile);

    // ETitleInvalid for a stranger.
    Msg::TClanTitle TitleOf(int64_t playerId) const;
    Saved::Player& Leader() const;
    bool IsFull() const;

    // Refuses a player who has a clan or too low a rank, and any player while the clan is full.
    void RequireRoomFor(const Saved::Player& player) const;
    void Admit(Saved::Player& player);
    // The last member takes the clan along, and this view must not be used afterwards. The leaver is not told.
    void Remove(Saved::Player& player);

    void Invite(const Saved::Player& inviter, Saved::Player& guest);
    void AddApplication(const Saved::Player& applicant, std::string_view text);
    void Chat(const Saved::Player& speaker, std::string_view text);

    void ChangeTitle(const Saved::Player& officer, const Saved::Player& member, Msg::TClanTitle title);
    void HandOver(const Saved::Player& leader, const Saved::Player& successor);
    void ChangeProfile(const Msg::ClanProfile& profile);

    // Tells everyone but the member who came or went.
    void PushOnlineCount(int64_t memberId);

private:
    void SetTitle(const Saved::Player& member, Msg::TClanTitle title);
    Msg::ClanEvent EventOf(Msg::TClanEventType type, const Saved::Player& player) const;
    void Log(Msg::ClanEvent event);
    void PushProfile();
    void PushToMembers(const google::protobuf::Message& message);

    Context& mContext;
    Saved::Clan& mClan;
    // A member whose client does not know of the clan yet, or needs no telling.
    int64_t mSkippedMemberId = 0;
};

}  // namespace Server

#pragma once

#include "screens/social/guild/pages/member_item.h"
#include "support/game_test.h"

namespace Testing {

// Steps that the guild tests share.
class GuildTest : public GameTest {
protected:
    static Msg::ClanProfile Owls(Msg::TClanJoinType joinType) {
        auto profile = Support::Make<Msg::ClanProfile>("Name: 'Night Owls' UpperTag: 'OWL' Nation: 2 Des: 'Hoot.'");
        profile.set_jointype(joinType);
        return profile;
    }

    // The player leads the Night Owls, and looks at the own guild page.
    void StartAsLeader(Msg::TClanJoinType joinType = Msg::EJoinAny) {
        StartVeteran();
        Role().ReqClanCreate(Owls(joinType));
        UntilIdle();
        Click("GUILD");
    }

    // The other player's request, which must succeed, and what it pushes to this one.
    template <class Answer, class Request>
    Answer Does(Support::RawClient& player, const Request& request) {
        const auto answer = player.Ask<Answer>(request);
        EXPECT_EQ(answer.errstr(), "");
        Wait(0.1f);
        return answer;
    }

    int64_t Founds(Support::RawClient& player, Msg::TClanJoinType joinType) {
        Msg::ClanCreateR request;
        *request.mutable_profile() = Owls(joinType);
        return Does<Msg::ClanCreateA>(player, request).clan().profile().id();
    }

    void Joins(Support::RawClient& player) {
        Does<Msg::ClanJoinA>(player, Support::Make<Msg::ClanJoinR>("clanID: " + std::to_string(Role().ClanID())));
    }

    void Applies(Support::RawClient& player, const std::string& message = "Let me in") {
        Msg::ClanApplyToJoinR request;
        request.set_clanid(Role().ClanID());
        request.set_msg(message);
        Does<Msg::ClanApplyToJoinA>(player, request);
    }

    void Says(Support::RawClient& player, const std::string& line) {
        Msg::ClanChatR request;
        request.set_msg(line);
        Does<Msg::ClanChatA>(player, request);
    }

    // For the requests that name this player as their target.
    template <class Answer, class Request>
    void DoesToMe(Support::RawClient& player, Request request = {}) {
        request.set_destid(Role().RoleInfo()->id());
        Does<Answer>(player, request);
    }

    void ClickAndWait(std::string_view query) {
        Click(query);
        UntilIdle();
    }

    void Search(const std::string& name) {
        UntilReady("mSeachInput");
        Fill("mSeachInput", name);
        ClickAndWait("mSeachBtn");
    }

    // The player is a member of the other one's Night Owls, and looks at the own guild page.
    void JoinOwlsOf(Support::RawClient& leader) {
        Founds(leader, Msg::EJoinAny);
        ClickAndWait("GUILD");
        ClickAndWait("Night Owls");
        ClickAndWait("mAddOtherBtn");
    }

    std::vector<std::string> MembersIn(std::string_view section) {
        std::vector<std::string> names;
        for (const auto& row : Find(section)->GetAllInChildren<MemberItem>())
            names.push_back(row->mRoleBriefInfo.name());
        return names;
    }

    bool SeesJoinWindows() {
        return Sees("joinTab") && Sees("mSeachBtn") && !Sees("GuildMainUIForm") && !Sees("GuildUIForm");
    }

    template <class Request>
    size_t Sent() {
        return Proxy().Seen().All<Request>().size();
    }
};

}  // namespace Testing

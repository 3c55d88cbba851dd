#pragma once

#include <fmt/format.h>

#include "player/player_test.h"

// For the inbox, the friends page and the profile.
class PersonalTest : public PlayerTest {
protected:
    static int64_t OwnId() { return Role().RoleInfo()->id(); }

    // The other player asks this of the server, and its pushes arrive.
    template <class Answer, class Request>
    Answer Does(Support::RawClient& other, const std::string& fields) {
        const Answer answer = other.Ask<Answer>(Support::Make<Request>(fields));
        EXPECT_EQ(answer.err(), 0) << answer.errstr();
        Frame();
        return answer;
    }

    // Anyone may join it.
    int64_t FoundsGuild(Support::RawClient& founder, const std::string& name) {
        const std::string profile = fmt::format("profile {{ Name: '{}' UpperTag: 'CMT' Nation: 1 Des: 'Hi' }}", name);
        return Does<Msg::ClanCreateA, Msg::ClanCreateR>(founder, profile).clan().profile().id();
    }

    // Clicks, and waits for the server.
    void Send(std::string_view query) {
        Click(query);
        UntilIdle();
    }

    std::string Badge() { return Sees("mMailSunParent") ? TextOf("mMailSunParent") : ""; }
};

#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "server/local_server.h"
#include "server/world/lists.h"
#include "server/world/refusal.h"
#include "support/server/raw_client.h"
#include "support/server/veteran.h"

namespace Server {

using Support::BuiltInTables;
using Support::RawClient;

MATCHER_P(IsMessage, expected, "") {
    std::string differences;
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&differences);
    const bool isEqual = differencer.Compare(expected, arg);
    *result_listener << differences;
    return isEqual;
}

// A message from its text form, which is a format.
template <class Message, class... Arguments>
Message Text(fmt::format_string<Arguments...> fields, Arguments&&... arguments) {
    return Support::Make<Message>(fmt::format(fields, std::forward<Arguments>(arguments)...));
}

// A server in memory, on a clock of the test's own.
class ServerTest : public testing::Test {
protected:
    // Noon, so that a test can let hours pass within one day.
    static constexpr int64_t KStartTime = 1800014400;
    static constexpr int64_t KDay = 86400;

    class Player : public RawClient {
    public:
        Player(LocalServer& server, std::string device)
            : RawClient(server), mServer(server), mDevice(std::move(device)) {
            LogIn(mDevice);
        }

        Msg::RoleInfo Record() { return *mServer.FindPlayer(mDevice); }

        // The answer, which must be a success.
        template <class Answer>
        Answer Do(const google::protobuf::Message& request) {
            Answer answer = Ask<Answer>(request);
            EXPECT_EQ(answer.err(), 0) << request.ShortDebugString() << ": " << answer.ShortDebugString();
            return answer;
        }

        // The answer must name this reason, and the record must stay as it was.
        template <class Answer>
        Answer Refused(TRefusal reason, const google::protobuf::Message& request) {
            SCOPED_TRACE(request.GetTypeName() + " " + request.ShortDebugString());
            const Msg::RoleInfo before = Record();
            Answer answer = Ask<Answer>(request);
            EXPECT_NE(answer.err(), 0);
            EXPECT_EQ(answer.GetReflection()->GetString(answer, Answer::descriptor()->FindFieldByNumber(2)),
                      Refusal{reason}.TextKey());
            EXPECT_THAT(Record(), IsMessage(before));
            return answer;
        }

        std::vector<Msg::MailItem> Mail() {
            const auto answer = Ask<Msg::MailListA>(Msg::MailListR());
            return {answer.maillist().items().begin(), answer.maillist().items().end()};
        }

        Msg::EndBattleA Win(int32_t battleId, int32_t turns = 1, int64_t supporterId = 0) {
            Do<Msg::StartBattleA>(Text<Msg::StartBattleR>("battleId: {} supportRoleId: {}", battleId, supporterId));
            return Do<Msg::EndBattleA>(Text<Msg::EndBattleR>("battleId: {} win: 1 roundNums: {}", battleId, turns));
        }

    private:
        LocalServer& mServer;
        std::string mDevice;
    };

    void SetUp() override { Restart(); }

    void Restart() {
        mPlayers.clear();
        mServer.reset();
        mServer = std::make_unique<LocalServer>(mSettings);
    }

    // Logs in, as a new player unless the device has an account.
    Player& Connect(const std::string& device) { return mPlayers.emplace_back(*mServer, device); }

    Player& Install(const Msg::RoleInfo& record) {
        const std::string device = fmt::format("device {}", mPlayers.size());
        mServer->InstallPlayer(device, record);
        return Connect(device);
    }

    Player& Veteran() { return Install(Support::VeteranRecord()); }

    Player& OfRank(int32_t rank) {
        return Install(Text<Msg::RoleInfo>("exp: {} CanBeInviteByClan: 1", Support::ExpOfRank(rank)));
    }

    int64_t mNow = KStartTime;
    // Every player comes from the same address.
    Settings mSettings{.mConnectionsPerAddress = 64, .mClock = [this] { return mNow; }, .mSeed = 7};
    std::unique_ptr<LocalServer> mServer;
    std::list<Player> mPlayers;
};

inline const auto& ItemsOf(const Msg::RoleInfo& record, Msg::TItemType type) {
    return record.extend_info().items_ary(type).item_ary();
}

// A blank item when the record has none of this id.
inline Msg::Item ItemOf(const Msg::RoleInfo& record, Msg::TItemType type, int32_t id) {
    const Msg::Item* item = FindBy(ItemsOf(record, type), &Msg::Item::id, id);
    return item ? *item : Msg::Item();
}

inline Msg::Energy StaminaOf(const Msg::RoleInfo& record) {
    return record.extend_info().energies(0);
}

}  // namespace Server

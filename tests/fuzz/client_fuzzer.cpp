// The input is what a server sends. Each answer finds its request waiting.

#include "fuzz/bare_client.h"
#include "fuzz/frames.h"
#include "fuzz/fuzzing.h"
#include "net/main_client.h"
#include "player/xrole.h"
#include "support/server/raw_client.h"
#include "support/server/veteran.h"

namespace {

using Fuzzing::BareClient;

// The answers of a sound login, by type.
std::map<Msg::MsgType, std::string> LoginAnswers() {
    // The fixed seed keeps the answers alike from run to run. The server is gone when the function
    // returns; what remains is the packed bytes.
    Server::LocalServer server({.mSeed = 1});
    server.InstallPlayer("phone", Support::VeteranRecord());
    Support::RawClient client(server);
    client.LogIn("phone");
    // Joined before the questions below, so that their answers describe a member of a clan.
    client.Ask<Msg::ClanJoinA>(Support::Make<Msg::ClanJoinR>("clanID: 3"));

    std::map<Msg::MsgType, std::string> answers;
    const auto add = [&answers](const auto& answer) {
        answers[Messages::TypeOf(answer)] = Messages::PackPayload(answer);
    };
    add(Msg::VersionCheckA());
    add(Msg::DeviceLoginA());
    add(Support::Make<Msg::TableA>("rlt: HasLatest"));
    add(client.Ask<Msg::RoleInfoA>(Msg::RoleInfoR()));
    add(client.Ask<Msg::FriendListA>(Msg::FriendListR()));
    add(client.Ask<Msg::RequestListA>(Msg::RequestListR()));
    return answers;
}

// What every screen would ask next.
void ReadRecord(XRole& role) {
    for (const Msg::TItemType type : {Msg::EHero, Msg::EGear}) {
        role.GetSortedListByItemType(type, TSortType::Power, TSortOrder::EDesc);
    }
    role.ClearBattleInfo();
    role.GetBattleInfo();
    role.GetPveEnergyAddTimeFullStr();
    role.GetActiveEventChestList();
    role.GetNextLevelInfo(Msg::ECampaignID_MainCampaign);
    role.GetBattleStarAll(Msg::ECampaignID_MainCampaign);
    role.GetShowCampainIds();
    role.IsLeaderOrViceLeader();
    role.GetMailCount();
}

// Lives for the whole run together with the role and the connection, so each input begins with a
// new login. The client's requests go to a real socket, where they are read and dropped, while the
// answers are handed straight to MainClient.
class ClientFuzzer {
public:
    void Run(std::string_view stream) {
        // The role outlasts an input and the login answers include no mail list, so the mails of
        // the last input are dropped by hand.
        XRole::instance()->mMails.clear();
        LogIn({});
        for (const std::string& payload : Fuzzing::PayloadsOf(stream)) Take(payload);
        ReadRecord(*XRole::instance());
    }

private:
    void Take(const std::string& payload) {
        const std::optional<Msg::MsgType> type = Messages::PayloadType(payload);
        // A payload of a login type is tried inside a whole new login, which delivers it, so
        // nothing is left to do here afterwards.
        if (type && mLoginAnswers.contains(*type)) return LogIn(payload);
        for (const BareClient::Request& request : BareClient::Requests()) {
            // A payload without a readable type equals none of the answer types. It is then
            // delivered without a request.
            if (request.answerType == type) request.send();
        }
        Deliver(payload);
        mClient.Frame();
    }

    // With this payload, once, in the place of the sound answer of its type.
    void LogIn(std::string payload) {
        mClient.LogIn([&] {
            // Empties the socket, so that requests which nobody reads do not pile up.
            DiscardRequests();
            for (const auto& [type, sound] : mLoginAnswers) {
                // An answer waits until a handler is set for its type. The order thus follows what
                // the login asks for, not the order of the map.
                if (!MainClient::instance()->OpFuncs[type]) continue;
                // The exchange leaves the payload empty, so if the login asks for the same type
                // again, it gets the sound answer.
                Deliver(Messages::PayloadType(payload) == type ? std::exchange(payload, {}) : sound);
            }
        });
    }

    static void Deliver(const std::string& payload) {
        try {
            // An exception of another kind is not caught, and so ends the run.
            MainClient::instance()->OnMsgReceiveDo(payload);
        } catch (const PayloadError&) {
            // The connection logs these and reads on.
        }
    }

    void DiscardRequests() {
        while (std::optional<Support::FrameSocket> socket = mListener.Accept()) mSocket.emplace(std::move(*socket));
        while (mSocket && mSocket->Receive()) continue;
    }

    // The order of the members matters: the sandbox has to be in place before LoginAnswers()
    // starts a server, and the listener needs its port before the client is built.
    Fuzzing::Sandbox mSandbox;
    std::map<Msg::MsgType, std::string> mLoginAnswers = LoginAnswers();
    Support::FrameListener mListener;
    std::optional<Support::FrameSocket> mSocket;
    BareClient mClient{mListener.Port()};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Lasting<ClientFuzzer>().Run(Fuzzing::AsBytes(data, size));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return Fuzzing::MutateStream(data, size, maxSize, seed);
}

#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "messages/msg.pb.h"
#include "messages/wire.h"
#include "support/server/frame_socket.h"

namespace Support {

// One request and the type of its answer.
struct Exchange {
    template <class Answer>
    static Exchange Of(const google::protobuf::Message& request) {
        return {Messages::PackPayload(request), Messages::TypeOf<Answer>()};
    }

    std::string mPayload;
    Msg::MsgType mAnswerType;
};

// Players who log in and then make their changes one after another, each asked once the last is answered: the load of
// a busy server. Each comes from a loopback address of its own. Everything happens on the caller's thread.
class Crowd {
public:
    // The changes are made in turn, over and over. A device is named by its prefix and its player's index.
    Crowd(uint16_t port, int size, const std::string& devicePrefix, std::vector<Exchange> changes, int changesEach);

    // Sends and takes what can be now. False once every player is done or cut off.
    bool Step();
    // Steps until then.
    void Run(const std::stop_token& stop = {});

    // The changes whose answers have arrived, by player.
    const std::vector<int>& Answered() const { return mAnswered; }
    int64_t AnsweredCount() const;
    // The players whose connections ended before they were done.
    int CutCount() const;

private:
    struct Member {
        FrameSocket mSocket;
        // Counts the login's two steps, then the changes.
        int mStep = 0;
        bool mIsDone = false;
    };

    void SendNext(int index);
    Msg::MsgType Awaited(int index) const;

    std::vector<Exchange> mChanges;
    int mChangesEach;
    std::vector<Member> mMembers;
    std::vector<int> mAnswered;
};

// Team names, battles and the mail list, as players make them.
std::vector<Exchange> MixedChanges();

// What a crowd of players making mixed changes did, and how long the logins of the new players who came one after
// another meanwhile took.
struct LoadRun {
    double mChangesPerSecond = 0;
    std::vector<double> mLoginMilliseconds;
    int64_t mAnswered = 0;
    int mCut = 0;
};
LoadRun RunUnderLoad(uint16_t port, int players, int changesEach, const std::string& devicePrefix = "crowd");

// A loopback address that no other index gets, and that is neither 127.0.0.1 nor 127.0.0.2.
std::string CrowdAddress(int index);

// The milliseconds that a new player's login takes, from its first byte to its last answer: the version check, the
// device login, the record and a ping. Throws when the server does not answer.
double TimeLogin(uint16_t port, const std::string& deviceId, const std::string& fromAddress);

}  // namespace Support

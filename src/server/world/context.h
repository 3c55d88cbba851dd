#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_set.h"
#include "server/settings.h"
#include "server/store/records.h"

namespace Server {

class Link;

// The connections of the players who have got their record, by player id.
using OnlinePlayers = std::map<int64_t, Link*>;

// All that one request can see and do. The game makes one for each transaction, and sends the pushes once that is
// committed.
struct Context {
    struct Push {
        int64_t mPlayerId;
        std::string mPayload;
    };

    const Settings& mSettings;
    const TableSet& mTables;
    const OnlinePlayers& mOnline;
    std::mt19937& mRandom;
    Records& mRecords;
    const int64_t mNow;

    // Who asks, and the language code of their login.
    int64_t mActorId = 0;
    std::string mLanguage;

    std::vector<Push> mPushes;

    Saved::Player& Actor() const { return mRecords.Player(mActorId); }
    // Another player that a request names. Refuses an unknown id and the actor's own.
    Saved::Player& OtherPlayer(int64_t id) const;

    // Does nothing for a player who is offline: their next login brings the same.
    void PushTo(int64_t playerId, const google::protobuf::Message& message);
};

// The text of a key, for the few answers that a client shows as they are sent.
std::string TextIn(const TableSet& tables, std::string_view language, std::string_view key);

}  // namespace Server

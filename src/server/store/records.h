#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages/saved.pb.h"
#include "server/store/database.h"

namespace Server {

// The players and clans as one transaction sees them. A record is read when it is first asked for, may be changed in
// place, and lives as long as this object. Commit writes those that changed; without it nothing has happened.
// Searches go by what was last committed. Inside an open transaction it is a savepoint of that, which the
// transaction's own commit makes lasting.
class Records {
public:
    explicit Records(Database& database);
    ~Records();
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    void Commit();

    Saved::Player* FindPlayer(int64_t id);
    // For an id that another record names. Throws ServerError when there is no such player.
    Saved::Player& Player(int64_t id);
    Saved::Player* FindPlayerByName(std::string_view name);
    Saved::Player* FindPlayerOfDevice(std::string_view deviceId);
    // A record that holds nothing but its id. A resident has no device.
    Saved::Player& AddPlayer(std::optional<std::string_view> deviceId);
    bool HasPlayers();
    std::vector<int64_t> PlayerIdsNearLevel(int32_t level, int count);

    Saved::Clan* FindClan(int64_t id);
    Saved::Clan* FindClanByName(std::string_view name);
    // The clan with the shortest name that contains the text.
    Saved::Clan* SearchClan(std::string_view text);
    Saved::Clan& AddClan();
    void RemoveClan(int64_t id);
    // The newest first; of any nation when none is given.
    std::vector<int64_t> ClanIds(std::optional<int32_t> nation, int count);

private:
    template <class Record>
    struct Held {
        Record mRecord;
        std::string mStoredBytes;
    };

    template <class Record>
    Record* Load(std::map<int64_t, Held<Record>>& held, const char* sql, int64_t id);

    Database& mDatabase;
    const bool mIsOwnTransaction;
    bool mIsCommitted = false;
    std::map<int64_t, Held<Saved::Player>> mPlayers;
    std::map<int64_t, Held<Saved::Clan>> mClans;
};

}  // namespace Server

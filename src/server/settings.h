#pragma once

#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Server {

// The server cannot start or cannot reach its database. The text is one line, fit to be shown.
class ServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ClientVersion {
    int32_t mMain = 0;
    int32_t mMinor = 0;
    int32_t mBuild = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the 0 of a defaulted comparison for a pointer.
    auto operator<=>(const ClientVersion&) const = default;
};

struct Settings {
    std::string mListenAddress = "127.0.0.1";
    // 0 takes a free port.
    uint16_t mPort = 0;
    // A household behind one router shares one address.
    size_t mConnectionsPerAddress = 16;
    size_t mMaxConnections = 512;
    // A connection whose device has not logged in by then is closed, whatever it sends.
    std::chrono::milliseconds mLoginTime = std::chrono::seconds(10);
    // Whether the changes of one round of requests share a commit, each in a savepoint of its own. Otherwise every
    // change is a transaction by itself, which waits for the disk once a request.
    bool mGroupsChanges = true;

    // Where the database lies; made when missing. Without a folder nothing outlives the server.
    std::filesystem::path mDataFolder;
    // Table files that replace the built-in ones of the same name. Clients fetch them at their next login.
    std::filesystem::path mTablesFolder;

    // An older client is refused and sent to the update page.
    ClientVersion mOldestClient = {0, 1, 86};
    std::string mUpdateUrl;

    // The ids of the players who may send gems.
    std::vector<int64_t> mAdministrators;

    // Seconds since 1970 (UTC); the system's clock when empty.
    std::function<int64_t()> mClock;
    // Makes drops and packs repeatable.
    std::optional<uint32_t> mSeed;
};

}  // namespace Server

// The game server under the load of many players, once with the changes of a round in one commit and once with a
// commit for each, and the logins of new players meanwhile.

#include <algorithm>
#include <limits>

#include "measure.h"
#include "server/local_server.h"
#include "support/server/crowd.h"
#include "support/temp_folder.h"

namespace Bench {
namespace {

constexpr int KPlayers = 200;
constexpr int KChangesEach = 50;

Support::LoadRun RunServer(bool groupsChanges) {
    const TempFolder folder;
    Server::ServerThread server({.mGroupsChanges = groupsChanges, .mDataFolder = folder.Path()});
    return Support::RunUnderLoad(server.Port(), KPlayers, KChangesEach);
}

double NinetyNinthPercentile(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.empty() ? std::numeric_limits<double>::infinity() : samples[(samples.size() - 1) * 99 / 100];
}

}  // namespace

MEASURE(ServerUnderLoad) {
    const Support::LoadRun grouped = RunServer(true);
    const Support::LoadRun single = RunServer(false);
    Report(THeadline::EServerWritesPerSecond, "server: changes of 200 players a second, with a commit a round",
           grouped.mChangesPerSecond);
    Report(THeadline::EServerLoginP99, "server: a new player's login meanwhile, 99th percentile (ms)",
           NinetyNinthPercentile(grouped.mLoginMilliseconds));
    Report(THeadline::EServerWritesPerSecondOneCommit, "server: the same with a commit a change",
           single.mChangesPerSecond);
    Report(THeadline::EServerLoginP99OneCommit, "server: a new player's login meanwhile, with a commit a change (ms)",
           NinetyNinthPercentile(single.mLoginMilliseconds));
    Report("server: changes lost to ended connections", static_cast<double>(grouped.mCut + single.mCut), 0);
}

}  // namespace Bench

#include "support/monkey/monkey.h"

#include <gmock/gmock.h>

#include <span>
#include <thread>

#include "support/child_process.h"
#include "support/error_log.h"

namespace {

using Testing::Monkey;

// A short stretch; quellstar-monkey plays the long one.
#ifdef QUELLSTAR_SANITIZED
constexpr int KMonkeyActions = 100;
constexpr int KKills = 2;
#else
constexpr int KMonkeyActions = 500;
constexpr int KKills = 6;
#endif

class MonkeyPlay : public testing::TestWithParam<int> {
protected:
    void Play(bool isServerHostile) {
        constexpr size_t KShownLines = 25;
        std::vector<std::string> journal;
        Monkey monkey({.seed = static_cast<uint64_t>(GetParam()),
                       .isServerHostile = isServerHostile,
                       .journal = [&journal](const std::string& line) { journal.push_back(line); }});
        EXPECT_NO_THROW({
            monkey.Play(KMonkeyActions);
            monkey.Game().Close();
        }) << fmt::format("Seed {} ended with:\n{}", GetParam(),
                          fmt::join(std::span(journal).last(std::min(journal.size(), KShownLines)), "\n"));
        EXPECT_THAT(monkey.OpenedWindows(), testing::Not(testing::IsEmpty()));
    }

    ErrorLog mLog;
};

TEST_P(MonkeyPlay, NothingBreaksWhileTheLinkFails) {
    Play(false);
}

TEST_P(MonkeyPlay, NothingBreaksWhileTheServerLies) {
    Play(true);
}

// One for each kind of player.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, testing::Range(1, 5), testing::PrintToStringParamName());

// Lets the program play until it has been answered so many changes, and a moment longer. Gives all that it has owned.
std::vector<std::string> PlayUntilKilled(const std::filesystem::path& folder, int seed, size_t changes) {
    ChildProcess process("quellstar-monkey", fmt::format("--replay {} --data-dir '{}'", seed, folder.string()));
    std::vector<std::string> owned;
    const auto readUntil = [&](size_t count) {
        while (owned.size() < count) {
            const std::optional<std::string> line = process.ReadLine();
            if (!line) return;
            if (line->starts_with(Monkey::KOwns)) owned.push_back(line->substr(Monkey::KOwns.size()));
        }
    };
    readUntil(changes);
    constexpr unsigned KLongestMoment = 100'000;
    std::this_thread::sleep_for(std::chrono::microseconds(std::random_device()() % KLongestMoment));
    process.Kill();
    readUntil(SIZE_MAX);
    return owned;
}

TEST(KilledProgram, StartsAgainAndHasLostNoAnsweredChange) {
    const TempFolder folder;
    {
        Testing::GameDriver game({.dataDir = folder.Path()});
        game.StartVeteran();
    }
    for (int round = 0; round < KKills; ++round) {
        // The first line is the login's; the kill comes after one to four answered changes, and a moment.
        constexpr unsigned KMostChanges = 4;
        const size_t lines = 2 + std::random_device()() % KMostChanges;
        SCOPED_TRACE(fmt::format("killed after {} lines of seed {}", lines, round + 1));
        std::vector<std::string> owned = PlayUntilKilled(folder.Path(), round + 1, lines);
        ASSERT_GE(owned.size(), lines);

        // Another seed, so that a lost device id is not made up again.
        Testing::GameDriver game({.dataDir = folder.Path(), .seed = 0});
        game.UntilInGame();
        // The server may be ahead by what it had not answered yet, but never behind.
        const std::string last = owned.back();
        std::erase(owned, last);
        EXPECT_THAT(owned, testing::Not(testing::Contains(Monkey::Belongings())));
        EXPECT_THAT(Monkey::Belongings(), testing::StartsWith(last.substr(0, last.find(':'))));
        game.Close();
    }
}

TEST(KilledProgram, StartsAgainWhenItsFirstStartWasCutShort) {
    for (int round = 0; round < KKills; ++round) {
        const TempFolder folder;
        {
            const ChildProcess process("quellstar-monkey",
                                       fmt::format("--replay 1 --data-dir '{}'", folder.Path().string()));
            // Ever later: from the first file to the first login.
            while (std::filesystem::is_empty(folder.Path())) std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(round * round * round));
        }
        Testing::GameDriver game({.dataDir = folder.Path()});
        game.StartNewPlayer();
        game.Close();
    }
}

}  // namespace

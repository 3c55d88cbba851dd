/*
 * Runs many monkeys side by side, one forked process per seed, and sums up how they fared. The
 * parent starts children until the allowed number is running, then waits for one to end before it
 * starts the next. A child reports through two things only: its exit status and the journal file
 * in its seed's folder. The parent reads that journal for opened windows and for the last lines of
 * a failure, and then removes the folder.
 */
#include "support/monkey/troop.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <span>

#include "support/monkey/monkey.h"

namespace Testing {
namespace {

constexpr size_t KShownJournalLines = 25;
// A monkey that writes nothing into its journal for this long hangs.
constexpr unsigned KHangSeconds = 300;

// The parent owns the folder, since a process that crashes cannot clear up.
[[noreturn]] void PlayAndExit(const TroopOptions& options, uint64_t seed, const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    // temp_directory_path follows TMPDIR, so temporary folders that this process makes through it
    // land in the seed's folder and go when the parent removes that, even after a crash.
    setenv("TMPDIR", folder.c_str(), 1);
    std::ofstream journal(folder / "journal");
    const auto note = [&journal](const std::string& line) {
        journal << line << std::endl;
        // Each line restarts the countdown. When it runs out, SIGALRM ends the process, and the
        // parent sees a death by signal. The endl above has flushed the journal by then, so its
        // lines survive.
        alarm(KHangSeconds);
    };
    int status = EXIT_SUCCESS;
    try {
        Monkey monkey({.seed = seed, .isServerHostile = options.isServerHostile, .journal = note});
        monkey.Play(options.actionsPerSeed);
        monkey.Game().Close();
    } catch (const std::exception& error) {
        note(error.what());
        status = EXIT_FAILURE;
    }
    // Does not unwind the stack, so the child never destroys its copy of the parent's Troop and
    // the scratch folder in it.
    std::exit(status);
}

class Troop {
public:
    explicit Troop(const TroopOptions& options) : mOptions(options) {}

    bool Run() {
        // Rounds up to whole seeds: 12,000 actions at 5,000 each make 16,999 / 5,000 = 3 seeds,
        // which play 15,000.
        const int64_t seeds = (mOptions.actions + mOptions.actionsPerSeed - 1) / mOptions.actionsPerSeed;
        for (int64_t index = 0; index < seeds; ++index) {
            if (std::ssize(mRunning) == mOptions.jobs) AwaitOne();
            Start(mOptions.firstSeed + index);
        }
        while (!mRunning.empty()) AwaitOne();

        std::cout << fmt::format("{} windows were opened: {}\n", mWindows.size(), fmt::join(mWindows, " "));
        std::cout << fmt::format("{} of {} seeds failed; the others took {} actions.\n", mFailures, seeds,
                                 (seeds - mFailures) * mOptions.actionsPerSeed);
        return mFailures == 0;
    }

private:
    std::filesystem::path FolderOf(uint64_t seed) const { return mScratch.Path() / std::to_string(seed); }

    void Start(uint64_t seed) {
        // Text still in the buffer would be copied by the fork and printed a second time when the
        // child exits.
        std::cout.flush();
        const pid_t process = fork();
        if (process < 0) throw std::runtime_error("cannot start a process");
        if (process == 0) PlayAndExit(mOptions, seed, FolderOf(seed));
        mRunning[process] = seed;
    }

    void AwaitOne() {
        int status = 0;
        // Children end in any order, so the process id leads back to the seed. Taking the entry
        // out also frees a place for the next one.
        const uint64_t seed = mRunning.extract(wait(&status)).mapped();

        std::vector<std::string> lines;
        std::ifstream journal(FolderOf(seed) / "journal");
        for (std::string line; std::getline(journal, line); lines.push_back(line)) {
            if (line.starts_with(Monkey::KOpened)) mWindows.insert(line.substr(Monkey::KOpened.size()));
        }
        std::filesystem::remove_all(FolderOf(seed));

        if (status == 0) {
            std::cout << fmt::format("Seed {} came through.\n", seed);
        } else {
            ReportFailure(seed, status, lines);
        }
    }

    void ReportFailure(uint64_t seed, int status, const std::vector<std::string>& lines) {
        ++mFailures;
        const auto last = std::span(lines).last(std::min(lines.size(), KShownJournalLines));
        std::cout << fmt::format("Seed {} FAILED{}. Its journal ends:\n    {}\n", seed,
                                 WIFSIGNALED(status) ? fmt::format(" ({})", strsignal(WTERMSIG(status))) : "",
                                 fmt::join(last, "\n    "));
        std::cout << fmt::format("To see it again: quellstar-monkey --replay {} --actions-per-seed {}{}\n", seed,
                                 mOptions.actionsPerSeed, mOptions.isServerHostile ? " --hostile" : "");
    }

    TroopOptions mOptions;
    TempFolder mScratch;
    std::map<pid_t, uint64_t> mRunning;
    std::set<std::string> mWindows;
    int mFailures = 0;
};

}  // namespace

bool RunTroop(const TroopOptions& options) {
    return Troop(options).Run();
}

}  // namespace Testing

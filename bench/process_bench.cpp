// The game as a process: how long it takes to start, and the memory that it needs.

#include <malloc.h>

#include "drawn_game.h"
#include "measure.h"
#include "support/driver/battle_bot.h"

namespace Bench {
namespace {

using Engine::Application;

constexpr int32_t KBossStage = 102009;

const Probe KGameStart("game-start", [](void (*reachGoal)()) {
    Application application({});
    HearAsAPlayer();
    const Game game(application.GetWorld(), {});
    RunFrame(application);
    reachGoal();
});

const Probe KGameSession("game-session", [](void (*reachGoal)()) {
    HearAsAPlayer();
    DrawnGame game;
    game.KeepArtCurrent();
    game.StartVeteran();
    Testing::BattleBot bot(game);
    bot.Start(KBossStage);
    bot.Finish();
    for (const std::string_view tab : KTabs) {
        game.Click(tab);
        game.Wait(1);
        game.Draw();
    }
    reachGoal();
});

// Large blocks are mapped one by one, and counted apart.
double HeapMegabytes() {
    constexpr double KMegabyte = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / KMegabyte;
}

MEASURE(Start) {
    constexpr int KRounds = 15;
    Report(THeadline::EStartRatio, "start to first frame, against a bare SDL window",
           CompareStartWithBareWindow(KGameStart, KRounds));
}

MEASURE(PeakMemory) {
    Report(THeadline::EMemoryRatio, "peak memory after a battle and all five tabs, against that window",
           {RunInFreshProcess(KGameSession).peakMegabytes, RunBareWindow().peakMegabytes, "MB"});
}

// Nothing is drawn: textures have a budget, and would hide a leak among their megabytes.
MEASURE(HeapGrowth) {
    constexpr int KStagesInTurn = 5;
    Testing::GameDriver game;
    game.StartVeteran();
    Testing::BattleBot bot(game);
    int battles = 0;
    const auto heapAfter = [&](int battleCount) {
        for (; battles < battleCount; ++battles) {
            // Stamina comes back with time.
            game.SkipTime(std::chrono::minutes(5));
            bot.Start(GameRules::KFirstBattleID + battles % KStagesInTurn);
            bot.Finish();
        }
        game.UntilIdle();
        game.Proxy().Seen().Clear();
        return HeapMegabytes();
    };
    const double early = heapAfter(10);
    Report(THeadline::EGrowthRatio, "heap after 100 battles, against after 10", {heapAfter(100), early, "MB"});
}

}  // namespace
}  // namespace Bench

// What the game costs while the player only looks: the processor time of all its threads, the graphics driver's too.

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/platform/storage.h"
#include "framework/scenes/director.h"
#include "framework/util/xtools.h"
#include "measure.h"
#include "net/lock_screen.h"
#include "player/xrole.h"
#include "server/local_server.h"
#include "support/server/veteran.h"
#include "support/temp_folder.h"

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration Seconds(float seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
}

constexpr float KMeasuredSeconds = 10;
// The art of the main screen is rasterised and its windows have swung in.
constexpr float KSecondsBeforeCounting = 3;
constexpr float KPatienceSeconds = 120;

double ProcessMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

bool IsAtRestInMainScene() {
    const Obrim::Director& director = Obrim::Director::Instance();
    const Ref<XRole> role = XRole::Existing();
    const Ref<LockScreen> lock = LockScreen::Existing();
    return director.IsRunning(Obrim::SceneType::EScene_Main) && !director.IsLoading() && role &&
           role->mIsLoginSuccess && !role->IsLoggingIn() && !(lock && lock->Depth() > 0);
}

// Frames at the game's rate for a while, and the processor time that they took per second. The offscreen driver
// only draws what someone waits for, where a display would show every frame that is presented, so each frame ends
// by reading a pixel back.
double MillisecondsPerSecondOfFrames(float seconds, SDL_Renderer* renderer, const std::function<void()>& frame) {
    const Clock::duration frameTime = Seconds(Time::KFrameTime);
    const Clock::time_point start = Clock::now();
    const double startedWith = ProcessMilliseconds();
    for (Clock::time_point due = start; due < start + Seconds(seconds); due += frameTime) {
        frame();
        ReadOnePixel(renderer);
        std::this_thread::sleep_until(due + frameTime);
    }
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return (ProcessMilliseconds() - startedWith) / elapsed.count();
}

// The program as a player starts it, with an account that has played a while, left on the main screen.
const Probe KGameAtRest("game-at-rest", [](void (*reachGoal)()) {
    const TempFolder folder;
    Engine::SetPrivateFolder(folder.Path());
    Server::LocalServer(Server::Settings{.mDataFolder = Game::LocalServerFolder()})
        .InstallPlayer(Obrim::XTools::GetUDID().value(), Support::VeteranRecord());
    Engine::Settings::SetInt("ISACCEPT", 1);

    Engine::Application application({});
    HearAsAPlayer();
    const Game game(application.GetWorld(), {});
    SDL_Renderer* renderer = application.GetWindow().GetRenderer().Target();
    const auto frame = [&] { application.Step(); };
    const Clock::time_point patience = Clock::now() + Seconds(KPatienceSeconds);
    while (!IsAtRestInMainScene()) {
        if (Clock::now() > patience) return;
        MillisecondsPerSecondOfFrames(Time::KFrameTime, renderer, frame);
    }
    MillisecondsPerSecondOfFrames(KSecondsBeforeCounting, renderer, frame);
    TellFromProbe(MillisecondsPerSecondOfFrames(KMeasuredSeconds, renderer, frame));
    reachGoal();
});

// Bare SDL showing one picture of the whole window anew at the game's frame rate.
const Probe KBarePresents("bare-presents", [](void (*reachGoal)()) {
    const glm::ivec2 size = Screen::KDefaultSize;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, size.x, size.y, 0), -1, 0);
    if (!renderer) return;
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    constexpr uint32_t KIndigo = 0xff402020;
    const std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y, KIndigo);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), static_cast<int>(size.x * sizeof(uint32_t)));
    TellFromProbe(MillisecondsPerSecondOfFrames(KMeasuredSeconds, renderer, [&] {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }));
    reachGoal();
});

MEASURE(AtRest) {
    Report(THeadline::EIdleRatio, "processor time at rest on the main screen, against bare SDL presenting a picture",
           {RunInFreshProcess(KGameAtRest).figure, RunInFreshProcess(KBarePresents).figure, "ms a second"});
}

}  // namespace
}  // namespace Bench

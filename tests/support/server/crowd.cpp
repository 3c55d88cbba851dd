/*
 * Puts load on a server with many simulated players and measures it. Each member of a Crowd moves
 * through numbered steps: the device login, the role info, then the changes over and over, and
 * sends its next request only when the awaited answer has come. One thread serves them all by
 * polling every socket in turn. RunUnderLoad lets a crowd play on a second thread while the
 * calling thread times the logins of newcomers.
 */
#include "support/server/crowd.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>

#include "support/server/raw_client.h"

namespace Support {
namespace {

constexpr int KLoginSteps = 2;
constexpr int KAddressesPerBlock = 250;
// Short enough to keep each player's next request close behind its answer.
constexpr std::chrono::microseconds KCrowdPause{200};

}  // namespace

// Connects every member and sends its first login at once; the answers wait until Step reads them.
Crowd::Crowd(uint16_t port, int size, const std::string& devicePrefix, std::vector<Exchange> changes, int changesEach)
    : mChanges(std::move(changes)), mChangesEach(changesEach), mAnswered(size) {
    for (int index = 0; index < size; ++index) {
        mMembers.push_back({FrameSocket::Connect(port, CrowdAddress(index))});
        mMembers.back().mSocket.SendPayload(
            Messages::PackPayload(DeviceLogin(fmt::format("{} {}", devicePrefix, index))));
    }
}

bool Crowd::Step() {
    bool isActive = false;
    for (int index = 0; index < std::ssize(mMembers); ++index) {
        Member& member = mMembers[index];
        while (!member.mIsDone) {
            const std::optional<std::string> payload = member.mSocket.Receive();
            if (!payload) break;
            // Pushes pass by.
            if (Messages::PayloadType(*payload) != Awaited(index)) continue;
            // Compares the step before it is raised, so the answers to steps 0 and 1 are not
            // counted and that to step 2 is the first change. SendNext then sees the raised step.
            if (member.mStep++ >= KLoginSteps) ++mAnswered[index];
            member.mIsDone = mAnswered[index] == mChangesEach;
            if (!member.mIsDone) SendNext(index);
        }
        isActive |= !member.mIsDone && member.mSocket.IsOpen();
    }
    return isActive;
}

void Crowd::Run(const std::stop_token& stop) {
    while (!stop.stop_requested() && Step()) std::this_thread::sleep_for(KCrowdPause);
}

int64_t Crowd::AnsweredCount() const {
    // The sum takes the type of its start value, so a plain 0 would add up in int.
    return std::accumulate(mAnswered.begin(), mAnswered.end(), int64_t{0});
}

int Crowd::CutCount() const {
    return static_cast<int>(std::ranges::count_if(
        mMembers, [](const Member& member) { return !member.mIsDone && !member.mSocket.IsOpen(); }));
}

void Crowd::SendNext(int index) {
    Member& member = mMembers[index];
    if (member.mStep == 1) return member.mSocket.SendPayload(Messages::PackPayload(Msg::RoleInfoR()));
    // With five changes, step 2 sends the first, step 6 the last, and step 7 the first again, as
    // (7 - 2) % 5 = 0. Awaited must reckon the same way, or a member waits for the wrong answer.
    member.mSocket.SendPayload(mChanges[(member.mStep - KLoginSteps) % mChanges.size()].mPayload);
}

Msg::MsgType Crowd::Awaited(int index) const {
    const int step = mMembers[index].mStep;
    if (step == 0) return Msg::TheDeviceLoginA;
    if (step == 1) return Msg::TheRoleInfoA;
    return mChanges[(step - KLoginSteps) % mChanges.size()].mAnswerType;
}

std::vector<Exchange> MixedChanges() {
    constexpr int32_t KFirstBattle = 101001;
    // Two names, so that each rename is a change.
    Msg::ChangeFormationNameR rename;
    rename.set_formation_index(1);
    rename.set_name("Night Owls");
    Msg::ChangeFormationNameR renameBack = rename;
    renameBack.set_name("Day Larks");
    Msg::StartBattleR start;
    start.set_battleid(KFirstBattle);
    Msg::EndBattleR end;
    end.set_battleid(KFirstBattle);
    end.set_win(1);
    end.set_roundnums(1);
    // The order matters: each member sends these one by one, so the battle is started before it is
    // ended.
    return {Exchange::Of<Msg::ChangeFormationNameA>(rename), Exchange::Of<Msg::StartBattleA>(start),
            Exchange::Of<Msg::EndBattleA>(end), Exchange::Of<Msg::ChangeFormationNameA>(renameBack),
            Exchange::Of<Msg::MailListA>(Msg::MailListR())};
}

LoadRun RunUnderLoad(uint16_t port, int players, int changesEach, const std::string& devicePrefix) {
    LoadRun run;
    Crowd crowd(port, players, devicePrefix, MixedChanges(), changesEach);
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point end;
    std::atomic<bool> isDone = false;
    {
        // Leaving this block asks the thread to stop and joins it, also when TimeLogin throws.
        // Only after that join is the end time read, so it needs no lock.
        const std::jthread load([&](const std::stop_token& stop) {
            crowd.Run(stop);
            end = std::chrono::steady_clock::now();
            isDone = true;
        });
        // The first comes when the crowd is logging in, the last may come once it is done.
        for (int index = 0; !isDone; ++index) {
            run.mLoginMilliseconds.push_back(
                TimeLogin(port, fmt::format("{} newcomer {}", devicePrefix, index), "127.0.0.2"));
        }
    }
    // The time runs from before the crowd's logins are answered, so they lower this rate.
    run.mChangesPerSecond =
        static_cast<double>(crowd.AnsweredCount()) / std::chrono::duration<double>(end - start).count();
    run.mAnswered = crowd.AnsweredCount();
    run.mCut = crowd.CutCount();
    return run;
}

std::string CrowdAddress(int index) {
    return fmt::format("127.0.{}.{}", 2 + index / KAddressesPerBlock, 1 + index % KAddressesPerBlock);
}

double TimeLogin(uint16_t port, const std::string& deviceId, const std::string& fromAddress) {
    RawClient client(port, {}, fromAddress);
    const auto start = std::chrono::steady_clock::now();
    client.Ask<Msg::VersionCheckA>(DeviceLogin(deviceId).version());
    client.LogIn(deviceId);
    client.Ask<Msg::Pong>(Msg::Ping());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Support

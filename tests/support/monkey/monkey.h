#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "support/driver/battle_bot.h"
#include "support/driver/game_driver.h"
#include "support/monkey/mischief.h"
#include "support/monkey/targets.h"

namespace Testing {

struct MonkeyOptions {
    // Decides everything, also who plays: seeds take turns as a new player, a beginner, a veteran and a clan's member.
    uint64_t seed = 1;
    // Whether the server sends well-formed lies.
    bool isServerHostile = false;
    // A fresh folder by default. A player who is found in it plays on.
    std::filesystem::path dataDir;
    // Is told each action before it is taken, and each thing that comes of it.
    std::function<void(const std::string& line)> journal = [](const std::string&) {};
};

// Plays the whole game at random, by taps, drags, the wheel and the keyboard, while the link and the server fail. The
// same options replay the same run.
//
// It plays in rounds. After each the faults end, and then taps must lead back to the play page, and the client's record
// must equal a fresh login's. When they do not, and at any error that the engine reports, it throws DriverError.
class Monkey {
public:
    // How the journal's lines begin that name a window when it first opens, and that tell a change of Belongings.
    static constexpr std::string_view KOpened = "opened ";
    static constexpr std::string_view KOwns = "owns ";

    explicit Monkey(MonkeyOptions options);

    void Play(int actions);

    GameDriver& Game() { return mGame; }
    const std::set<std::string>& OpenedWindows() const { return mOpenedWindows; }
    // One line on what the client believes the player to own and to have achieved. Play never leads back to an earlier
    // one.
    static std::string Belongings();

private:
    void LogIn();
    void PlayRound(int actions);
    void Act();
    void Look();
    void Pause();

    void TapTargetOf(Curiosity& curiosity, double exitLiking, int times);
    void TapBlindly();
    void DragSomewhere();
    void HoldSomewhere();
    void TurnWheel();
    void UseKeyboard();
    void PlayTurn(BattleBot& bot);
    Vec2 AnyPoint();

    void FindWayHome();
    void CheckRecord();
    void LetTimePass();

    MonkeyOptions mOptions;
    Dice mDice;
    GameDriver mGame;
    Mischief mMischief;
    BattleBot mBot;
    // For a battle that is still going late on the way home: the newbie battle has no pause, and a team that a wrong
    // record let the player change may be unable to win it. It can still be lost.
    BattleBot mYieldingBot;
    Curiosity mCuriosity;
    int mActionCount = 0;
    std::set<std::string> mOpenedWindows;
    std::string mBelongings;
};

}  // namespace Testing

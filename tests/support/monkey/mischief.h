#pragma once

#include <optional>
#include <string>

#include "support/driver/game_driver.h"
#include "support/monkey/dice.h"
#include "support/server/mangler.h"

namespace Testing {

// What happens at the far end while the monkey plays: faults of the link and the server, the doings of another player,
// and a server that lies. Each deed tells what it was.
class Mischief {
public:
    Mischief(GameDriver& game, uint64_t seed) : mGame(game), mDice(seed), mMangler(mDice.Seed()) {}
    ~Mischief() { Stop(); }

    // Cuts or stalls the link, or restarts the server. What lasts is ended by Tick.
    std::string BreakLink();
    // Lets another player befriend, invite, join, chat, promote or leave.
    std::string MoveNeighbour();

    // From now on some answers and pushes are spoiled on their way. Each is told to `report`.
    void StartLying(std::function<void(const std::string&)> report);
    std::string InventPush();

    // Once an action.
    void Tick();
    // Leaves a sound link to an honest server.
    void Stop();

private:
    void Outlast(int mostActions) { mActionsLeft = 1 + mDice.Below(mostActions); }
    void Heal();
    void Tamper(std::string& payload);

    GameDriver& mGame;
    Dice mDice;
    Support::Mangler mMangler;
    // Until the present stall or outage ends.
    int mActionsLeft = 0;
    std::optional<Support::RawClient> mNeighbour;
    // Set while the server lies.
    std::function<void(const std::string&)> mReportLie;
};

}  // namespace Testing

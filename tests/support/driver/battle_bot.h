#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "battle/board/grid_manager.h"
#include "support/driver/driver.h"

namespace Testing {

// Plays the battle on a driver's screen, by real drags and taps.
//
//     StartNewPlayer();
//     BattleBot(*this).Finish();
class BattleBot {
public:
    enum class TStyle {
        EHint,    // Waits for the hint hand and does what it shows.
        EGreedy,  // Makes the best swaps that it sees, several a turn, and fires every ready skill.
        ERandom,  // Makes any matching swap, and taps cards, enemies and balls at any moment.
        // Makes swaps that heal nobody, as a player does who wants a battle over that the team cannot win.
        EYielding,
    };
    enum class TOutcome { EWon, ELost };

    struct Swap {
        GridXY from;
        GridXY to;
    };

    explicit BattleBot(Driver& driver, TStyle style = TStyle::EGreedy, uint64_t seed = 1)
        : mDriver(driver), mStyle(style), mRandom(seed) {}

    // How many swaps the greedy style makes in a turn. Three take a quick eye, and most players manage two.
    void SetSwapsPerTurn(int swaps) { mSwapsPerTurn = swaps; }

    // ---- Whole battles

    // Enters a battle from wherever the player is, with the first rested supporter unless `isAlone`.
    void Start(int32_t battleId, bool isAlone = false);
    // Until the victory form or the defeat banner shows. Throws DriverError when the battle stalls.
    TOutcome PlayToEnd();
    // The same, and then back to the main scene.
    TOutcome Finish();

    // ---- Single steps

    // Whether the board waits for a move.
    static bool IsTurn();
    // Until the board waits for a move, and has closed the tips if they open. False when the battle has ended instead.
    bool UntilTurn();
    // The moves of one turn; it does not wait for them to be played out.
    void PlayTurn();
    void DragBall(GridXY from, GridXY to);
    // The driver's point of a cell, and of anything on the stage.
    static Vec2 PointOfCell(GridXY place);
    static Vec2 PointOnStage(const Node& node);

    // None while the battle runs.
    static std::optional<TOutcome> Outcome();

private:
    static std::vector<Swap> MatchingSwaps();
    static int WorthOf(const Swap& swap);

    void FollowHint();
    void PlayGreedily();
    void PlayRandomly();
    void PlayYielding();
    void Fidget();
    int Pick(size_t count) { return static_cast<int>(mRandom() % count); }

    Driver& mDriver;
    TStyle mStyle;
    int mSwapsPerTurn = 3;
    std::mt19937_64 mRandom;
};

}  // namespace Testing

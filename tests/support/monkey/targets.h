#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/driver/sight.h"
#include "support/monkey/dice.h"

namespace Testing {

// Something on the screen that would take a tap now.
struct TapTarget {
    // The named nodes above it. The lines of a list share one name.
    std::string name;
    Vec2 point{0};
};

std::vector<TapTarget> FindTapTargets();

// Chooses what to tap, favouring what has seldom been tapped, so that a walk finds its way into the deepest windows.
class Curiosity {
public:
    // `exitLiking` scales the chance of the buttons that close or go back. None while nothing takes taps.
    std::optional<TapTarget> Choose(Dice& dice, double exitLiking);

private:
    std::map<std::string, int> mTapCounts;
};

}  // namespace Testing

#pragma once

#include <vector>

#include "engine/engine.h"
#include "player/record.h"

// Reads the art of the hero cards that the teams page shows first, while the main screen waits for a tap, so that
// the tap which first shows the page does not spend its frame reading hero models. The page builds its cards only
// when it is shown; what is read here is the pictures that they will show. The main screen's tab bar owns it.
class TeamsArtAhead {
public:
    // Once a frame while the main screen runs. Reads the art of a few heroes at most, and nothing until the screen
    // has been left alone for a moment, or once the page has been filled.
    void Step();

private:
    std::vector<ItemPtr> HeroesShownFirst() const;

    int mQuietFrames = 0;
    bool mIsDone = false;
    std::vector<ItemPtr> mHeroesLeft;
    bool mHasQueue = false;
    // Until the page holds them: a change of scene forgets the pictures that nobody holds.
    std::vector<SpritePtr> mHeld;
};

#pragma once

#include <cstdint>

#include "messages/msg.pb.h"

// What prices and board timings need to know of the player. The player state derives from this, and is the current one
// for as long as it lives.
class PlayerProgress {
public:
    // None while there is no player state.
    static const PlayerProgress* Current() { return sCurrent; }

    PlayerProgress(const PlayerProgress&) = delete;
    PlayerProgress& operator=(const PlayerProgress&) = delete;

    virtual bool IsGuideDone(Msg::TGuideBit bit) const = 0;
    virtual bool IsNewbieBattle() const = 0;
    // Whether the current battle is an opening battle that does not yet hold three stars.
    virtual bool IsFirstSomeBattle() const = 0;
    virtual int32_t CurBattleID() const = 0;

protected:
    PlayerProgress() { sCurrent = this; }
    ~PlayerProgress() {
        if (sCurrent == this) sCurrent = nullptr;
    }

private:
    static inline const PlayerProgress* sCurrent = nullptr;
};

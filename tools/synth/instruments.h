#pragma once

#include <string_view>
#include <vector>

namespace Synth {

// One sine of a timbre.
struct Partial {
    double ratio;  // of the note's frequency
    double level;
    double fading;  // per second; 0 sustains
};

// Noise through a band filter that is tuned to the note: breath, wind, drum skins.
struct Noise {
    double level = 0;
    double fading = 0;  // per second
    double width = 1;   // of the band, relative to its centre
};

// A timbre that scores ask for by name.
struct Instrument {
    std::string_view name;
    double attack;   // seconds from silence to full level
    double release;  // seconds from the note's end to silence
    std::vector<Partial> partials;
    Noise noise;
    double vibrato = 0;    // relative swing of the pitch
    double pitchDrop = 0;  // a struck skin starts this much above its note
};

// Null when there is none of that name.
const Instrument* FindInstrument(std::string_view name);

}  // namespace Synth

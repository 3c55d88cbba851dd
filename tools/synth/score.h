#pragma once

#include <filesystem>
#include <vector>

#include "instruments.h"

namespace Synth {

// One sounding note, with its times in seconds and its frequencies in hertz.
struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;
    double length = 0;
    double frequency = 0;
    double endFrequency = 0;  // differs when the note glides
    double volume = 1;
    double pan = 0;  // -1 left to 1 right
};

// A piece of music or an effect. docs/sound.md describes how one is written.
struct Score {
    std::vector<Note> notes;
    double loopLength = 0;  // seconds; 0 for a sound that plays once
    double hall = 0;        // how much of the room's echo is heard
    double peak = 0.5;      // the level of the loudest sample, of full scale
};

// Throws, naming file and line, at the first mistake.
Score ReadScore(const std::filesystem::path& file);

}  // namespace Synth

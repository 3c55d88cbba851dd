/*
 * Turns the text of a score into notes with absolute times in seconds. ReadScore feeds the lines
 * in order to one ScoreReader, which carries tempo, voice, position and repeat start from line to
 * line. A setting therefore affects only the words after it, and a track must be named before its
 * first note. Whatever a line throws is thrown again with the file and line number in front.
 */
#include "score.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Synth {
namespace {

constexpr double KBeatsPerBar = 4;
constexpr double KBeatTolerance = 1e-3;
constexpr double KSecondsPerMinute = 60;

// "A4" is 440 Hz; "F#5" and "Bb2" are sharp and flat.
double ParsePitch(const std::string& pitch) {
    // A letter's index is its distance from C in semitones, with dots in the places of the black
    // keys. A stands at 9, so A4 is 9 + 4 * 12 = 57 semitones above C0.
    constexpr std::string_view KOctave = "C.D.EF.G.A.B";
    constexpr int KSemitonesToA4 = 57;
    constexpr double KA4 = 440;
    const size_t letter = pitch.size() < 2 ? std::string_view::npos : KOctave.find(pitch.front());
    if (letter == std::string_view::npos) throw std::runtime_error("not a note: " + pitch);

    // At most one of the comparisons is true, which gives 1, -1 or 0. "Bb2" becomes 11 - 1 + 24 -
    // 57 = -23 semitones, about 116.5 Hz.
    const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
    const int octave = std::stoi(pitch.substr(accidental == 0 ? 1 : 2));
    const int semitones = static_cast<int>(letter) + accidental + octave * std::ssize(KOctave) - KSemitonesToA4;
    // The cast matters: size() is unsigned, so without it a note below A4 would turn into a huge
    // positive number, and fractions of an octave would be lost.
    return KA4 * std::exp2(static_cast<double>(semitones) / KOctave.size());
}

double ReadNumber(std::istream& words) {
    double number = 0;
    if (!(words >> number)) throw std::runtime_error("a number is missing");
    return number;
}

// Turns the lines of a score into notes, keeping the place that the current track has reached.
class ScoreReader {
public:
    void ReadLine(const std::string& line) {
        std::istringstream words(line);
        // Only a "#" that begins a word starts a comment, so the sharp in "F#5" survives.
        std::string word;
        while (words >> word && !word.starts_with('#')) ReadWord(word, words);
    }

    const Score& Result() const { return mScore; }

private:
    void ReadWord(const std::string& word, std::istream& rest) {
        if (word == "tempo") {
            // Notes already added keep their times, since those were turned into seconds when they
            // were read.
            mSecondsPerBeat = KSecondsPerMinute / ReadNumber(rest);
        } else if (word == "loop") {
            // The loop is given in bars and uses the tempo known by now: at 120 beats a minute, 8
            // bars are 8 * 4 * 0.5 = 16 seconds.
            mScore.loopLength = ReadNumber(rest) * KBeatsPerBar * mSecondsPerBeat;
        } else if (word == "hall") {
            mScore.hall = ReadNumber(rest);
        } else if (word == "peak") {
            mScore.peak = ReadNumber(rest);
        } else if (word == "track") {
            BeginTrack(rest);
        } else if (word == "volume") {
            mVoice.volume = ReadNumber(rest);
        } else if (word == "pan") {
            mVoice.pan = ReadNumber(rest);
        } else if (word == "[") {
            // Only one repeat start is remembered, so a further "[" replaces it.
            mRepeatBeat = mBeat;
            mRepeatNote = mScore.notes.size();
        } else if (word.starts_with("]x")) {
            Repeat(std::stoi(word.substr(2)));
        } else if (word == "|") {
            CheckBarLine();
        } else {
            AddChord(word);
        }
    }

    void BeginTrack(std::istream& rest) {
        std::string name;
        rest >> name;
        // A fresh Note puts volume and pan back to their defaults. The beat returns to 0 as well,
        // so tracks sound together from the start of the piece, while the tempo carries over.
        mVoice = Note{.instrument = FindInstrument(name)};
        if (!mVoice.instrument) throw std::runtime_error("no such instrument: " + name);
        mBeat = 0;
        mNoteBeats = 1;
    }

    void CheckBarLine() const {
        // The remainder is the signed distance to the nearest bar line, so 3.9999 and 4.0001 both
        // pass. Lengths such as a third of a beat do not add up exactly.
        if (std::abs(std::remainder(mBeat, KBeatsPerBar)) > KBeatTolerance) {
            throw std::runtime_error("a bar does not add up to four beats");
        }
    }

    void Repeat(int times) {
        // The passage is copied first, because push_back may move the notes while they are being
        // read.
        const std::vector<Note> passage(mScore.notes.begin() + mRepeatNote, mScore.notes.end());
        const double beats = mBeat - mRepeatBeat;
        // The passage itself is the first round, so "]x3" adds two copies. With a passage of 4
        // beats at half a second each, they start 2 and 4 seconds after the original.
        for (int round = 1; round < times; ++round) {
            for (Note note : passage) {
                note.start += round * beats * mSecondsPerBeat;
                mScore.notes.push_back(note);
            }
            mBeat += beats;
        }
    }

    // "C4+E4:2" sounds two notes together for two beats. The length then holds for later chords
    // until another is given, and "-" is a rest that only takes up time.
    void AddChord(const std::string& word) {
        if (!mVoice.instrument) throw std::runtime_error("a note outside a track: " + word);
        const size_t colon = word.find(':');
        if (colon != std::string::npos) mNoteBeats = std::stod(word.substr(colon + 1));

        std::istringstream pitches(word.substr(0, colon));
        for (std::string pitch; std::getline(pitches, pitch, '+');) {
            if (pitch != "-") AddNote(pitch);
        }
        // The beat moves on once for the whole chord, after its notes have all taken the same
        // start.
        mBeat += mNoteBeats;
    }

    void AddNote(const std::string& pitch) {
        const size_t glide = pitch.find('>');
        Note note = mVoice;
        note.start = mBeat * mSecondsPerBeat;
        note.length = mNoteBeats * mSecondsPerBeat;
        note.frequency = ParsePitch(pitch.substr(0, glide));
        note.endFrequency = glide == std::string::npos ? note.frequency : ParsePitch(pitch.substr(glide + 1));
        mScore.notes.push_back(note);
    }

    Score mScore;
    Note mVoice;  // what the notes of the current track have in common
    double mSecondsPerBeat = 1;
    double mBeat = 0;
    double mNoteBeats = 1;
    double mRepeatBeat = 0;
    size_t mRepeatNote = 0;
};

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
    std::ifstream stream(file);
    ScoreReader reader;
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        try {
            reader.ReadLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    // A file that cannot be opened yields no lines and ends up here too.
    if (reader.Result().notes.empty()) throw std::runtime_error(file.string() + ": no notes could be read");
    return reader.Result();
}

}  // namespace Synth

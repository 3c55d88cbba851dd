#include "render.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Synth {
namespace {

constexpr double KTurn = 2 * std::numbers::pi;
constexpr double KSampleTime = 1.0 / KSampleRate;
// Long enough for the slowest release and the room's echo to die away.
constexpr double KRingSeconds = 4;

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * KSampleRate));
}

float Sine(double turns) {
    return std::sin(static_cast<float>(KTurn * (turns - static_cast<long>(turns))));
}

// The note's frequency at each of its samples, in turns per sample.
std::vector<double> PitchCurve(const Note& note) {
    constexpr double KVibratoRate = 5.2;
    constexpr double KPitchDropFading = 45;
    const Instrument& instrument = *note.instrument;
    const double glide = std::log(note.endFrequency / note.frequency);
    std::vector<double> curve(ToSamples(note.length + instrument.release));
    for (size_t i = 0; i < curve.size(); ++i) {
        const double time = i * KSampleTime;
        double frequency = note.frequency * (1 + instrument.vibrato * Sine(time * KVibratoRate));
        if (glide != 0) frequency *= std::exp(glide * std::min(time / note.length, 1.0));
        if (instrument.pitchDrop != 0) frequency *= 1 + instrument.pitchDrop * std::exp(-time * KPitchDropFading);
        curve[i] = frequency * KSampleTime;
    }
    return curve;
}

void AddPartial(Channel& voice, const std::vector<double>& pitch, const Partial& partial) {
    constexpr double KHighestTurnsPerSample = 0.4;  // anything higher would fold back as a false tone
    const double fade = std::exp(-partial.fading * KSampleTime);
    double level = partial.level;
    double turns = 0;
    for (size_t i = 0; i < voice.size(); ++i) {
        const double step = pitch[i] * partial.ratio;
        if (step < KHighestTurnsPerSample) voice[i] += level * Sine(turns);
        turns += step;
        level *= fade;
    }
}

// White noise through a state-variable band filter, scaled so that a low band is as loud as a high one.
void AddNoise(Channel& voice, const std::vector<double>& pitch, const Noise& noise, std::minstd_rand& random) {
    constexpr double KHighestStableTuning = 0.9;
    const double fade = std::exp(-noise.fading * KSampleTime);
    double level = noise.level;
    double low = 0;
    double band = 0;
    for (size_t i = 0; i < voice.size(); ++i) {
        const double white = 2.0 * random() / std::minstd_rand::max() - 1;
        const double tuning = std::min(KTurn * pitch[i], KHighestStableTuning);
        low += tuning * band;
        band += tuning * (white - low - noise.width * band);
        voice[i] += level * band * std::sqrt(noise.width / tuning);
        level *= fade;
    }
}

void AddNote(Stereo& mix, const Note& note, std::minstd_rand& random) {
    const Instrument& instrument = *note.instrument;
    const std::vector<double> pitch = PitchCurve(note);
    Channel voice(pitch.size());
    for (const Partial& partial : instrument.partials) AddPartial(voice, pitch, partial);
    if (instrument.noise.level > 0) AddNoise(voice, pitch, instrument.noise, random);

    const double left = note.volume * std::sqrt((1 - note.pan) / 2);
    const double right = note.volume * std::sqrt((1 + note.pan) / 2);
    const size_t first = ToSamples(note.start);
    for (size_t i = 0; i < voice.size(); ++i) {
        const double time = i * KSampleTime;
        const double rise = std::min(time / instrument.attack, 1.0);
        const double fall = 1 - std::max(time - note.length, 0.0) / instrument.release;
        const double sample = voice[i] * rise * fall * fall;
        mix[0][first + i] += sample * left;
        mix[1][first + i] += sample * right;
    }
}

// Adds the echoes between two walls that are this many samples apart; each is duller than the last.
void AddEchoes(Channel& echoes, const Channel& dry, size_t distance) {
    constexpr float KReflection = 0.8f;
    constexpr float KDullness = 0.4f;
    Channel air(distance);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& returning = air[i % distance];
        echoes[i] += returning;
        dulled = std::lerp(returning, dulled, KDullness);
        returning = dry[i] + dulled * KReflection;
    }
}

// An all-pass filter: it smears single echoes without colouring them.
void Diffuse(Channel& echoes, size_t distance) {
    constexpr float KFeedback = 0.6f;
    Channel air(distance);
    for (size_t i = 0; i < echoes.size(); ++i) {
        float& returning = air[i % distance];
        const float entering = echoes[i] + returning * KFeedback;
        echoes[i] = returning - entering * KFeedback;
        returning = entering;
    }
}

// Each ear hears a room of a slightly different size, which is what makes the echo wide.
void AddHall(Channel& channel, double amount, size_t extraDistance) {
    constexpr std::array<size_t, 6> KWallDistances = {1381, 1559, 1747, 1949, 2141, 2357};
    constexpr std::array<size_t, 3> KDiffusionDistances = {593, 379, 211};
    Channel echoes(channel.size());
    for (size_t distance : KWallDistances) AddEchoes(echoes, channel, distance + extraDistance);
    for (size_t distance : KDiffusionDistances) Diffuse(echoes, distance + extraDistance);
    for (size_t i = 0; i < channel.size(); ++i) channel[i] += echoes[i] * amount / KWallDistances.size();
}

// What still rings at the end of a loop is heard over its beginning, so the seam is like any other moment.
void WrapAround(Channel& channel, size_t length) {
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
}

void Normalise(Stereo& mix, double peak) {
    float loudest = 0;
    for (const Channel& channel : mix) {
        for (float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    for (Channel& channel : mix) {
        for (float& sample : channel) sample *= peak / loudest;
    }
}

void TrimSilence(Stereo& mix) {
    constexpr float KInaudible = 0.002f;
    size_t length = mix[0].size();
    while (length > 0 && std::abs(mix[0][length - 1]) < KInaudible && std::abs(mix[1][length - 1]) < KInaudible) {
        --length;
    }
    for (Channel& channel : mix) channel.resize(length);
}

}  // namespace

Stereo Render(const Score& score) {
    constexpr size_t KRightEarDistance = 31;
    double end = score.loopLength;
    for (const Note& note : score.notes) end = std::max(end, note.start + note.length);

    Stereo mix;
    mix.fill(Channel(ToSamples(end + KRingSeconds)));
    std::minstd_rand random;
    for (const Note& note : score.notes) AddNote(mix, note, random);
    AddHall(mix[0], score.hall, 0);
    AddHall(mix[1], score.hall, KRightEarDistance);

    const bool loops = score.loopLength > 0;
    if (loops) {
        for (Channel& channel : mix) WrapAround(channel, ToSamples(score.loopLength));
    }
    Normalise(mix, score.peak);
    if (!loops) TrimSilence(mix);
    return mix;
}

}  // namespace Synth

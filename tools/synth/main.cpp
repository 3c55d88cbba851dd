// Renders a score to a WAV file: quellstar-synth SCORE WAV

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include "render.h"

namespace {

template <class Integer>
std::string LittleEndian(Integer value) {
    std::string bytes;
    // The lowest byte goes first whatever the machine's own order: 44100, hex AC44, becomes 44 AC
    // 00 00 as a uint32_t. A negative sample keeps its two's complement bytes, so -1 gives FF FF.
    for (size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size counts the content alone, without the eight bytes of name and size before it.
std::string Chunk(const std::string& name, const std::string& content) {
    return name + LittleEndian<uint32_t>(content.size()) + content;
}

std::string EncodeWav(const Synth::Stereo& sound) {
    constexpr uint16_t KPcm = 1;
    constexpr uint16_t KChannels = 2;
    constexpr uint16_t KBitsPerSample = 16;
    constexpr uint16_t KFrameBytes = KChannels * sizeof(int16_t);
    const std::string format = LittleEndian(KPcm) + LittleEndian(KChannels) +
                               LittleEndian<uint32_t>(Synth::KSampleRate) +
                               LittleEndian<uint32_t>(Synth::KSampleRate * KFrameBytes) + LittleEndian(KFrameBytes) +
                               LittleEndian(KBitsPerSample);
    std::string samples;
    for (size_t i = 0; i < sound[0].size(); ++i) {
        for (const Synth::Channel& channel : sound) {
            // Clamping comes before the scaling, because a louder sample would not fit 16 bits.
            // 0.5 becomes 16384, and -1 becomes -32767.
            samples += LittleEndian<int16_t>(std::lround(std::clamp(channel[i], -1.f, 1.f) * INT16_MAX));
        }
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush brings a late write error into the stream's state here; the destructor would drop
    // it silently.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quellstar-synth SCORE WAV\n";
        return EXIT_FAILURE;
    }
    try {
        // The score is read and rendered before the output is opened, so a mistake in the score
        // leaves an existing WAV untouched.
        WriteFile(argv[2], EncodeWav(Synth::Render(Synth::ReadScore(argv[1]))));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

/*
 * Checks the sound files as samples, without playing them. RenderedSounds reads a whole category
 * into memory, and the tests then judge loudness, length, the edges of effects and the seam of
 * looping music. The last test goes the other way, from the names in XSoundConst to the files on
 * disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/resources/resource_files.h"
#include "framework/sound/xsound_const.h"

namespace {

constexpr int KChannels = 2;
// Counts both channels, so one second is 88200 samples.
constexpr size_t KSamplesPerSecond = 44100 * KChannels;
// 327, about one percent of full scale.
constexpr int KNearlySilent = INT16_MAX / 100;

struct RenderedSound {
    std::string name;
    std::vector<int16_t> samples;  // left and right in turn
};

std::vector<RenderedSound> RenderedSounds(const std::string& category) {
    constexpr int KHeaderBytes = 44;
    std::vector<RenderedSound> sounds;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::ResourceFiles::Root() / "sounds" / category)) {
        // Takes all that follows the 44-byte header as 16-bit samples, two bytes each.
        std::vector<int16_t> samples((entry.file_size() - KHeaderBytes) / sizeof(int16_t));
        std::ifstream file(entry.path(), std::ios::binary);
        file.seekg(KHeaderBytes).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(int16_t));
        sounds.push_back({entry.path().stem(), std::move(samples)});
    }
    // The tests loop over the result, so an empty folder would otherwise pass unnoticed.
    EXPECT_FALSE(sounds.empty());
    return sounds;
}

TEST(Sounds, AreAudibleAndNeverClip) {
    for (const char* category : {"Music", "SFX"}) {
        for (const RenderedSound& sound : RenderedSounds(category)) {
            const auto [lowest, highest] = std::ranges::minmax(sound.samples);
            // The negation is done in int, so a lowest sample of -32768 gives 32768 and fails the
            // clipping check instead of overflowing.
            const int peak = std::max<int>(-lowest, highest);
            // The peak must be above 6553, a fifth of full scale, and below 32767.
            EXPECT_GT(peak, INT16_MAX / 5) << sound.name;
            EXPECT_LT(peak, INT16_MAX) << sound.name;
        }
    }
}

TEST(Sounds, EffectsAreShortAndBeginAndEndInSilence) {
    for (const RenderedSound& sound : RenderedSounds("SFX")) {
        // Four seconds, or 352800 samples over both channels.
        EXPECT_LT(sound.samples.size(), 4 * KSamplesPerSecond) << sound.name;
        EXPECT_LT(std::abs(sound.samples.front()), KNearlySilent) << sound.name;
        EXPECT_LT(std::abs(sound.samples.back()), KNearlySilent) << sound.name;
    }
}

TEST(Sounds, MusicLoopsWithoutAClick) {
    for (const RenderedSound& sound : RenderedSounds("Music")) {
        // Thirty seconds at least; this also guarantees the samples that are read back from the
        // end below.
        ASSERT_GT(sound.samples.size(), 30 * KSamplesPerSecond) << sound.name;
        for (int channel = 0; channel < KChannels; ++channel) {
            // Across the seam the wave must go on in the direction that it had.
            const auto last = sound.samples.end() - KChannels + channel;
            // Extends the line through the channel's last two samples: after 100 and 110 it
            // expects 120. Channels alternate, so the previous sample of the same channel lies
            // KChannels back.
            const int expected = 2 * last[0] - last[-KChannels];
            // The first sample of the channel, which is the next one heard when the track loops.
            EXPECT_NEAR(sound.samples[channel], expected, KNearlySilent) << sound.name;
        }
    }
}

TEST(Sounds, EveryOneThatTheGameNamesIsRendered) {
    using S = XSoundConst;
    const auto rendered = [](std::string_view category, std::string_view id) {
        return std::filesystem::exists(Engine::ResourceFiles::Root() / "sounds" / category /
                                       (std::string(id) + ".wav"));
    };
    for (const std::string_view id : {S::MainBg, S::BattleBg}) EXPECT_TRUE(rendered(S::CategoryMusic, id)) << id;
    // This list is kept by hand, so a new effect is checked once it is added here.
    for (const std::string_view id :
         {S::Sfx_se_battle_enemyin, S::Sfx_se_battle_enemygethit, S::Sfx_se_battle_enemydead,
          S::Sfx_se_battle_enemyattakc, S::Sfx_se_battle_swapball, S::Sfx_se_battle_charge, S::Sfx_se_battle_fire,
          S::Sfx_se_battle_powerball, S::Sfx_se_ui_click, S::Sfx_se_ui_packageopen, S::Sfx_se_ui_cardturnnormal,
          S::Sfx_se_ui_cardturngood, S::Sfx_se_ui_reardItem, S::sfx_gemchange, S::se_ui_win, S::se_ui_lose}) {
        EXPECT_TRUE(rendered(S::CategorySFX, id)) << id;
    }
}

}  // namespace

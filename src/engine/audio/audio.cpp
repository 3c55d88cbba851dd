#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>

#include "engine/core/per_run.h"
#include "engine/resources/resource_files.h"
#include "engine/templates/fields.h"
#include "engine/time/clock.h"

namespace Engine {
namespace {

constexpr int KSampleRate = 44100;
constexpr int KBufferSamples = 1024;
constexpr int KEffectChannels = 16;
constexpr int KMusicFadeMilliseconds = 400;
constexpr size_t KRememberedEffects = 64;

PerRun<bool> sIsAudible{false};

// Without a sound card ALSA writes each step of its failed search for one to the terminal. Our own line says all that
// a player needs, so while the device opens, those steps are dropped.
void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

class QuietSoundLibrary {
public:
    QuietSoundLibrary() { snd_lib_error_set_handler(&IgnoreSoundLibraryError); }
    ~QuietSoundLibrary() { snd_lib_error_set_handler(nullptr); }
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;
};

std::optional<std::filesystem::path> FindSound(std::string_view category, std::string_view id) {
    auto file = ResourceFiles::Find("sounds", fmt::format("{}/{}", category, id), ".wav");
    if (!file) spdlog::warn("There is no sound {}/{}", category, id);
    return file;
}

}  // namespace

// The mixer, for as long as it is open.
class AudioPlayer::Device {
public:
    static std::unique_ptr<Device> Open() {
        const QuietSoundLibrary quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(KSampleRate, MIX_DEFAULT_FORMAT, 2, KBufferSamples) == 0) {
                Mix_AllocateChannels(KEffectChannels);
                return std::make_unique<Device>();
            }
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        spdlog::info("Playing without sound: {}", SDL_GetError());
        return nullptr;
    }

    ~Device() {
        mMusic.reset();
        mEffects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void StopMusic() { mMusic.reset(); }

    void PlayMusic(const std::filesystem::path& file) {
        StopMusic();
        mMusic.reset(Mix_LoadMUS(file.c_str()));
        if (mMusic) Mix_FadeInMusic(mMusic.get(), -1, KMusicFadeMilliseconds);
    }

    void PlayEffect(const std::filesystem::path& file) {
        Effect& effect = mEffects[file];
        if (!effect.samples) effect.samples.reset(Mix_LoadWAV(file.c_str()));
        // Five heroes firing in one frame would add up to one sound, five times as loud.
        const bool isRepeat = std::exchange(effect.lastFrame, Time::FrameCount()) == Time::FrameCount();
        if (effect.samples && !isRepeat) Mix_PlayChannel(-1, effect.samples.get(), 0);
    }

    static void SetVolumes(float music, float effects) {
        Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
        Mix_Volume(-1, static_cast<int>(effects * MIX_MAX_VOLUME));
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, &Mix_FreeChunk};
        int64_t lastFrame = -1;
    };

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> mMusic{nullptr, &Mix_FreeMusic};
    std::map<std::filesystem::path, Effect> mEffects;
};

REGISTER_COMPONENT(AudioPlayer);

AudioPlayer::AudioPlayer() = default;
AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::SetAudible(bool isAudible) {
    sIsAudible = isAudible;
}

void AudioPlayer::OnCreated() {
    sInstance = this;
    if (sIsAudible) mDevice = Device::Open();
}

void AudioPlayer::OnDestroyed() {
    mDevice.reset();
}

bool AudioPlayer::PlayMusic(std::string_view id) {
    const auto file = FindSound(KMusic, id);
    if (!file) return false;
    mMusicId = id;
    if (mDevice) mDevice->PlayMusic(*file);
    return true;
}

void AudioPlayer::StopMusic() {
    mMusicId.clear();
    if (mDevice) mDevice->StopMusic();
}

bool AudioPlayer::PlayEffect(std::string_view id) {
    const auto file = FindSound(KEffects, id);
    if (!file) return false;
    if (mRecentEffects.size() == KRememberedEffects) mRecentEffects.erase(mRecentEffects.begin());
    mRecentEffects.emplace_back(id);
    if (mDevice) mDevice->PlayEffect(*file);
    return true;
}

void AudioPlayer::SetVolume(std::string_view category, float volume) {
    (category == KMusic ? mMusicVolume : mEffectsVolume) = std::clamp(volume, 0.0f, 1.0f);
    if (mDevice) Device::SetVolumes(mMusicVolume, mEffectsVolume);
}

float AudioPlayer::Volume(std::string_view category) const {
    return category == KMusic ? mMusicVolume : mEffectsVolume;
}

void PlaySound(std::string_view id) {
    if (const Ref<AudioPlayer> player = AudioPlayer::Instance()) player->PlayEffect(id);
}

}  // namespace Engine

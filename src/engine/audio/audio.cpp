#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <future>
#include <map>
#include <optional>

#include "engine/core/per_run.h"
#include "engine/platform/shared_library.h"
#include "engine/resources/resource_files.h"
#include "engine/templates/fields.h"
#include "engine/time/clock.h"

namespace Engine {

// The functions of SDL_mixer that the device calls. Outside the unnamed namespace, since the device holds them.
struct MixerFunctions {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FadeInMusic) fadeInMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
};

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

// The mixer and the decoders that it brings take about 10 ms to load, so they load on a thread of their own from the
// moment that the program means to be heard, while the rest of the start goes on. Null, with the reason, where the
// library or one of its functions cannot be found.
struct LoadedMixer {
    std::optional<MixerFunctions> mixer;
    std::string error;
};

LoadedMixer LoadMixer() {
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    MixerFunctions mixer;
    const bool isFound =
        library.Find(mixer.openAudio, "Mix_OpenAudio") &&
        library.Find(mixer.allocateChannels, "Mix_AllocateChannels") &&
        library.Find(mixer.closeAudio, "Mix_CloseAudio") && library.Find(mixer.loadMusic, "Mix_LoadMUS") &&
        library.Find(mixer.fadeInMusic, "Mix_FadeInMusic") && library.Find(mixer.freeMusic, "Mix_FreeMusic") &&
        library.Find(mixer.loadWav, "Mix_LoadWAV") && library.Find(mixer.freeChunk, "Mix_FreeChunk") &&
        library.Find(mixer.playChannel, "Mix_PlayChannel") && library.Find(mixer.volumeMusic, "Mix_VolumeMusic") &&
        library.Find(mixer.volume, "Mix_Volume");
    if (!isFound) return {std::nullopt, library.Error()};
    return {mixer, ""};
}

std::shared_future<LoadedMixer>& MixerLoading() {
    static std::shared_future<LoadedMixer> loading;
    return loading;
}

void StartLoadingMixer() {
    if (!MixerLoading().valid()) MixerLoading() = std::async(std::launch::async, LoadMixer).share();
}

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
        StartLoadingMixer();
        const LoadedMixer& loaded = MixerLoading().get();
        if (!loaded.mixer) {
            spdlog::info("Playing without sound: {}", loaded.error);
            return nullptr;
        }
        const MixerFunctions& mixer = *loaded.mixer;
        const QuietSoundLibrary quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (mixer.openAudio(KSampleRate, MIX_DEFAULT_FORMAT, 2, KBufferSamples) == 0) {
                mixer.allocateChannels(KEffectChannels);
                return std::make_unique<Device>(mixer);
            }
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        spdlog::info("Playing without sound: {}", SDL_GetError());
        return nullptr;
    }

    explicit Device(const MixerFunctions& mixer) : mMixer(mixer) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        mMusic.reset();
        mEffects.clear();
        mMixer.closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void StopMusic() { mMusic.reset(); }

    void PlayMusic(const std::filesystem::path& file) {
        StopMusic();
        mMusic.reset(mMixer.loadMusic(file.c_str()));
        if (mMusic) mMixer.fadeInMusic(mMusic.get(), -1, KMusicFadeMilliseconds);
    }

    void PlayEffect(const std::filesystem::path& file) {
        Effect& effect = mEffects[file];
        if (!effect.samples) effect.samples = {mMixer.loadWav(file.c_str()), mMixer.freeChunk};
        // Five heroes firing in one frame would add up to one sound, five times as loud.
        const bool isRepeat = std::exchange(effect.lastFrame, Time::FrameCount()) == Time::FrameCount();
        if (effect.samples && !isRepeat) mMixer.playChannel(-1, effect.samples.get(), 0);
    }

    void SetVolumes(float music, float effects) {
        mMixer.volumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
        mMixer.volume(-1, static_cast<int>(effects * MIX_MAX_VOLUME));
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, nullptr};
        int64_t lastFrame = -1;
    };

    const MixerFunctions& mMixer;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> mMusic{nullptr, mMixer.freeMusic};
    std::map<std::filesystem::path, Effect> mEffects;
};

REGISTER_COMPONENT(AudioPlayer);

AudioPlayer::AudioPlayer() = default;
AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::SetAudible(bool isAudible) {
    sIsAudible = isAudible;
    if (isAudible) StartLoadingMixer();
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
    if (mDevice) mDevice->SetVolumes(mMusicVolume, mEffectsVolume);
}

float AudioPlayer::Volume(std::string_view category) const {
    return category == KMusic ? mMusicVolume : mEffectsVolume;
}

void PlaySound(std::string_view id) {
    if (const Ref<AudioPlayer> player = AudioPlayer::Instance()) player->PlayEffect(id);
}

}  // namespace Engine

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
#define QUELLSTAR_MIXER_FUNCTIONS(F) \
    F(Mix_OpenAudio)                 \
    F(Mix_AllocateChannels)          \
    F(Mix_CloseAudio)                \
    F(Mix_LoadMUS)                   \
    F(Mix_FadeInMusic)               \
    F(Mix_FreeMusic)                 \
    F(Mix_LoadWAV)                   \
    F(Mix_FreeChunk)                 \
    F(Mix_PlayChannel)               \
    F(Mix_VolumeMusic)               \
    F(Mix_Volume)
struct MixerFunctions {
    QUELLSTAR_LIBRARY_FUNCTIONS(QUELLSTAR_MIXER_FUNCTIONS)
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

// The mixer and the decoders that it brings take about 10 ms to load, and meanwhile no other thread can load a library
// or start a thread; so they load on a thread of their own once the first frame is on the screen. Null, with the
// reason, where the library or one of its functions cannot be found.
struct LoadedMixer {
    std::optional<MixerFunctions> mixer;
    std::string error;
};

LoadedMixer LoadMixer() {
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    MixerFunctions mixer;
    if (!mixer.FindIn(library)) return {std::nullopt, library.Error()};
    return {mixer, ""};
}

std::shared_future<LoadedMixer>& MixerLoading() {
    static std::shared_future<LoadedMixer> loading;
    return loading;
}

void StartLoadingMixer() {
    if (!MixerLoading().valid()) MixerLoading() = std::async(std::launch::async, LoadMixer).share();
}

bool IsMixerLoaded() {
    return MixerLoading().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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
            if (mixer.Mix_OpenAudio(KSampleRate, MIX_DEFAULT_FORMAT, 2, KBufferSamples) == 0) {
                mixer.Mix_AllocateChannels(KEffectChannels);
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
        mMixer.Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void StopMusic() { mMusic.reset(); }

    void PlayMusic(const std::filesystem::path& file) {
        StopMusic();
        mMusic.reset(mMixer.Mix_LoadMUS(file.c_str()));
        if (mMusic) mMixer.Mix_FadeInMusic(mMusic.get(), -1, KMusicFadeMilliseconds);
    }

    void PlayEffect(const std::filesystem::path& file) {
        Effect& effect = mEffects[file];
        if (!effect.samples) effect.samples = {mMixer.Mix_LoadWAV(file.c_str()), mMixer.Mix_FreeChunk};
        // Five heroes firing in one frame would add up to one sound, five times as loud.
        const bool isRepeat = std::exchange(effect.lastFrame, Time::FrameCount()) == Time::FrameCount();
        if (effect.samples && !isRepeat) mMixer.Mix_PlayChannel(-1, effect.samples.get(), 0);
    }

    void SetVolumes(float music, float effects) {
        mMixer.Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
        mMixer.Mix_Volume(-1, static_cast<int>(effects * MIX_MAX_VOLUME));
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, nullptr};
        int64_t lastFrame = -1;
    };

    const MixerFunctions& mMixer;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> mMusic{nullptr, mMixer.Mix_FreeMusic};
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
    if (sIsAudible) StartTask(OpenDevice());
}

Task AudioPlayer::OpenDevice() {
    // The end of the frame comes after its presentation.
    co_await EndOfFrame();
    StartLoadingMixer();
    while (!IsMixerLoaded()) co_await NextFrame();
    mDevice = Device::Open();
    if (!mDevice) co_return;
    mDevice->SetVolumes(mMusicVolume, mEffectsVolume);
    if (mMusicId.empty()) co_return;
    if (const auto music = FindSound(KMusic, mMusicId)) mDevice->PlayMusic(*music);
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

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/task.h"

namespace Engine {

// Plays sounds by id. A sound is the resource "sounds/<category>/<id>.wav", in the category "Music" or "SFX". The game
// puts one player on a kept node; without an audio device it does all the same, silently.
class AudioPlayer final : public Component {
public:
    static constexpr std::string_view KMusic = "Music";
    static constexpr std::string_view KEffects = "SFX";

    // Empty until the game has created its player.
    static Ref<AudioPlayer> Instance() { return sInstance; }

    // Whether players made from now on open the audio device, once the first frame is drawn; until it is open they
    // play silently, and then go on with the music. Only a run with a window is heard.
    static void SetAudible(bool isAudible);

    // Replaces the music, and loops it. False when there is no such piece.
    bool PlayMusic(std::string_view id);
    void StopMusic();
    // Empty while none plays.
    const std::string& MusicId() const { return mMusicId; }

    bool PlayEffect(std::string_view id);
    // The last few effects played, the latest last.
    const std::vector<std::string>& RecentEffects() const { return mRecentEffects; }

    // From 0 to 1. A muted category goes on playing.
    void SetVolume(std::string_view category, float volume);
    float Volume(std::string_view category) const;

    AudioPlayer();
    ~AudioPlayer() override;

private:
    class Device;

    void OnCreated() override;
    void OnDestroyed() override;
    Task OpenDevice();

    static inline Ref<AudioPlayer> sInstance;

    std::unique_ptr<Device> mDevice;
    std::string mMusicId;
    std::vector<std::string> mRecentEffects;
    float mMusicVolume = 1;
    float mEffectsVolume = 1;
};

// Plays an effect, if the game has a player.
void PlaySound(std::string_view id);

}  // namespace Engine

#pragma once

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Node.h"

namespace platform {
class AudioSource;
}

namespace Torvane::SDK {

/// The SDK's own player, apart from the game's: a music, a sound and an interface channel, whose volumes and mute
/// switches are stored.
class TvAudio final : public platform::Component {
public:
    /// Made on first use.
    static TvAudio& Ins();

    void LoadConfig();
    void SaveConfig();

    /// Music and sound each replace the clip that their channel was playing; interface sounds overlap.
    void PlayMusic(const platform::ClipPtr& audioClip);
    void PlaySound(const platform::ClipPtr& audioClip, platform::Action callback = {});
    void Play2DSound(const platform::ClipPtr& audioClip, platform::Action callback = {});

    /// `callback` runs after the clip's length in game time, even if the channel is stopped first or the clip is
    /// missing: plays are settled from it.
    static void Play(const platform::ClipPtr& audioClip, platform::AudioSource& audioSource, bool isUI,
                     platform::Action callback);

    void StopMusic();
    void StopSound();
    void StopUISound();
    void StopAllSound();
    /// Nothing resumes; playing a clip again starts it.
    void Pause();

    void Mute() { SetMuted(true); }
    void UnMute() { SetMuted(false); }
    void SetMusicVolume(float volume) { SetVolume(m_music, volume); }
    void SetSoundVolume(float volume) { SetVolume(m_sound, volume); }
    void SetUIVolume(float volume) { SetVolume(m_ui, volume); }

protected:
    void Awake() override;

private:
    struct Channel {
        const char* volumeKey;
        const char* muteKey;
        /// Every clip starts at this volume. Unlike the source's own, it is not restored from the store.
        float defaultVolume = 1;
        platform::AudioSource* source = nullptr;
    };

    std::array<Channel*, 3> Channels() { return {&m_music, &m_sound, &m_ui}; }
    void PlayOn(const Channel& channel, const platform::ClipPtr& clip, platform::Action callback);
    void SetMuted(bool muted);
    void SetVolume(Channel& channel, float volume);

    Channel m_music{"MusicVolume", "MusicVolumeMute"};
    Channel m_sound{"SoundVolume", "SoundVolumeMute"};
    // Players' stores hold this spelling.
    Channel m_ui{"UIVolume", "UIVolumeNute"};
};

}  // namespace Torvane::SDK

#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"

namespace platform {

/// Plays one clip of its own and any number of one-shots, and behaves the same with or without a sound device.
/// It falls silent when it is disabled or destroyed, and plays nothing while it is not running.
/// In a template: `<AudioSource clip="audio/tap" volume="1" loop="false"/>`.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    /// A one-shot on a node of its own, which goes when the clip has ended.
    static void PlayOnce(const ClipPtr& clip, float volume = 1);
    /// Every source of the scene, active or not.
    static std::vector<AudioSource*> All();

    const ClipPtr& Clip() const { return m_clip; }
    /// Another clip ends the one that is playing.
    void SetClip(ClipPtr clip);
    /// From 0 to 1. Volume and mute also reach what is already playing.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return m_muted; }
    void SetMuted(bool muted);
    /// Holds from the next Play.
    bool Loops() const { return m_loops; }
    void SetLoops(bool loops) { m_loops = loops; }

    /// Starts the source's clip from its beginning; without a clip, silence.
    void Play();
    /// Over whatever else is playing. A null clip plays nothing.
    void PlayOneShot(const ClipPtr& clip);
    /// Ends the source's clip and its one-shots.
    void Stop();
    /// Nothing resumes a clip midway, so this is a Stop.
    void Pause() { Stop(); }
    /// Clips run on real time, whatever the time scale, and wait while the app is paused.
    bool IsPlaying() const { return !m_sounds.empty(); }

private:
    struct Sound {
        AudioDevice::Voice voice;
        float secondsLeft;
        bool isOneShot;
    };

    void Configure(const Attributes& attributes) override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    void Begin(const ClipPtr& clip, bool isOneShot);
    void StopOwnClip();
    void ApplyVolume();
    float HeardVolume() const { return m_muted ? 0 : m_volume; }

    ClipPtr m_clip;
    float m_volume = 1;
    bool m_muted = false;
    bool m_loops = false;
    bool m_removesNodeWhenSilent = false;
    std::vector<Sound> m_sounds;
    std::shared_ptr<AudioDevice> m_device;
};

}  // namespace platform

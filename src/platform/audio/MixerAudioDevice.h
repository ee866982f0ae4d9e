#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;
// NOLINTNEXTLINE(bugprone-reserved-identifier): the mixer's own name for its music, which has no other to declare.
struct _Mix_Music;

namespace platform {

/// The system's sound output, opened by the first clip. When there is none, it says so once and stays silent.
/// A process has one at a time.
class MixerAudioDevice final : public AudioDevice {
public:
    struct Library;

    /// The mixer's library is opened from `LoadAhead` or the first clip on; the first clip waits for it.
    MixerAudioDevice();
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    static void LoadAhead();

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void SetPaused(bool paused) override;

private:
    enum class State { Unopened, Open, Unavailable };

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
        void operator()(_Mix_Music* music) const;
    };

    static constexpr int kChannelCount = 48;

    void Open();
    /// Keeps the mixing thread waiting, so that a paused app uses no processor time for its sound.
    void HoldMixing(bool held);
    Mix_Chunk* SamplesOf(const AudioClip& clip);
    /// Starts a long looping clip that is read from its file as it plays, unless one is playing already.
    bool Stream(const AudioClip& clip, Voice voice, float volume);
    std::optional<int> ChannelOf(Voice voice) const;

    /// Once open.
    const Library* m_mixer = nullptr;
    State m_state = State::Unopened;
    bool m_paused = false;
    bool m_mixingHeld = false;
    /// The system's number for the output.
    std::uint32_t m_output = 0;
    Voice m_lastVoice = 0;
    /// The voice that each channel was last given.
    std::array<Voice, kChannelCount> m_voices{};
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> m_samples;
    /// Kept after it stops, since letting go of it waits for its fade.
    std::unique_ptr<_Mix_Music, ChunkDeleter> m_music;
    Voice m_musicVoice = 0;
};

}  // namespace platform

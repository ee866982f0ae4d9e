#pragma once

#include <cstdint>

namespace platform {

struct AudioClip;

/// Where sound comes out. It only obeys: what is playing, and for how long, is known to the AudioSources.
class AudioDevice {
public:
    /// One playing of a clip. Never used twice, so a voice that has ended may still be named, to no effect.
    using Voice = std::int64_t;

    virtual ~AudioDevice() = default;

    /// Volumes run from 0 to 1.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds every voice where it is, and those that start meanwhile.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace platform

#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace platform {

/// A sound device that keeps what it was told to do.
class RecordingAudio final : public AudioDevice {
public:
    struct Playing {
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool stopped = false;
    };

    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        played.push_back({clip.name, volume, loop});
        return std::ssize(played) - 1;
    }
    void SetVolume(Voice voice, float volume) override { played.at(voice).volume = volume; }
    void Stop(Voice voice) override { played.at(voice).stopped = true; }
    void SetPaused(bool isPaused) override { paused = isPaused; }

    /// The names of the clips that were started and are not at volume 0, since this was last asked.
    std::vector<std::string> TakeHeard() {
        std::vector<std::string> names;
        for (; m_taken < played.size(); ++m_taken) {
            if (played[m_taken].volume > 0) names.push_back(played[m_taken].clip);
        }
        return names;
    }

    std::vector<Playing> played;
    bool paused = false;

private:
    std::size_t m_taken = 0;
};

}  // namespace platform

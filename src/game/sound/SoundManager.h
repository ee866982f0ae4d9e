#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"

namespace Lumo {

/// Plays the music and the effects of the puzzle and its reward layer; the SDK's screens have a player of their own.
/// Names and paths are resource paths. No effect plays while effects are switched off.
class SoundManager : public platform::Component {
public:
    /// The scene's. Throws while there is none.
    static SoundManager& Instance();

    /// Null when there is no such sound.
    platform::ClipPtr LoadAudioClip(const std::string& path);
    /// Keeps a clip that is cached under the key already.
    void Add(const std::string& key, const platform::ClipPtr& clip);
    platform::ClipPtr Get(const std::string& key) const;

    /// Music that is playing already goes on undisturbed; without `canPlay` the name is only remembered.
    void PlayBacksound(const std::string& name, bool canPlay);
    bool CanPlayBackSound() const;
    void SetCanPlayBackSound(bool flag);
    /// Neither starts nor stops the music.
    void SetCanPlayBackSoundFlag(bool flag);
    void SetBackSoundVolume(float volumeNum);
    float GetBackSoundVolume() const;

    bool CanPlaySoundEffect() const;
    void SetCanPlaySoundEffect(bool flag);
    void SetEffectSoundVolume(float volumeNum);
    float GetEffectSoundVolume() const { return effectSoundVolume; }

    /// On a pooled source, over whatever else is playing.
    void Play(const std::string& name, bool loop = false);
    /// `complete` is called when the clip has ended.
    void Play(const std::string& name, platform::Action complete);
    /// One after another, up to the first that is missing.
    void Play(std::vector<std::string> names);
    /// At full volume; sounds have no direction, so it is heard alike from any position.
    void Play(const platform::ClipPtr& clip, platform::Vec2 position);
    /// In place of whatever the single-effect channel was playing.
    void PlayOnlySe(const std::string& path, bool isLoop = false);
    void PlayLoop(const std::string& path);
    void StopOnlySe();
    void StopLoop();
    /// Stops every source of the scene but the music's.
    void StopSoundEffect();

    void Delay(float time, platform::Action complete);

private:
    using Source = platform::Ref<platform::AudioSource>;

    void Awake() override;

    platform::ClipPtr LoadEffect(const std::string& name);
    void StoreMusicVolume(float volume);

    Source audioResource;
    Source onlySeAudioResource;
    Source loopAudioResource;
    std::deque<Source> audioSourcesPool;
    std::map<std::string, platform::ClipPtr> sounds;
    /// Empty for none.
    std::string curClipName;
    std::string curLoopNmae;
    float effectSoundVolume = 1;
};

}  // namespace Lumo

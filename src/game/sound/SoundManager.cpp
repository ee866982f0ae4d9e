/*
 * Plays music on one source of its own and effects on several others: a pool for overlapping
 * sounds, one source for single effects and one for a loop. Clips are loaded by path on first use
 * and kept in a map. The switches and volumes live in the preferences, and a switch is on exactly
 * when the volume last stored with it was above 0. The names of the current music and loop are
 * remembered so that switching sound on again can restart them. Awake must run before Instance()
 * is used, as it registers the component and sets up the music source.
 */
#include "game/sound/SoundManager.h"

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"

namespace Lumo {

using namespace platform;

namespace {

// Players' saved settings are stored under these strings, so a renamed key would fall back to its
// default.
constexpr const char* kMusicOnKey = "SoundBackSound";
constexpr const char* kEffectsOnKey = "SoundEffect";
constexpr const char* kMusicVolumeKey = "BackSoundVolume";
constexpr const char* kEffectVolumeKey = "EffectSoundVolume";

AudioSource* NewSource(const char* name) {
    return Node::Create(name)->Add<AudioSource>();
}

void Begin(AudioSource& source, const ClipPtr& clip, bool loop) {
    source.SetLoops(loop);
    source.SetClip(clip);
    source.Play();
}

}  // namespace

SoundManager& SoundManager::Instance() {
    return *Slot<Ref<SoundManager>>();
}

void SoundManager::Awake() {
    Slot<Ref<SoundManager>>() = this;
    audioResource = GetNode()->GetOrAdd<AudioSource>();
    audioResource->SetVolume(ThePrefs().GetFloat(kMusicVolumeKey, 1));
    effectSoundVolume = ThePrefs().GetFloat(kEffectVolumeKey, 1);
}

ClipPtr SoundManager::LoadAudioClip(const std::string& path) {
    // A clip that fails to load is not cached, so its path is tried again at the next request.
    if (!sounds.contains(path)) Add(path, LoadClip(path));
    return Get(path);
}

void SoundManager::Add(const std::string& key, const ClipPtr& clip) {
    // try_emplace leaves an existing entry as it is, so sources and callers keep sharing the first
    // clip.
    if (clip) sounds.try_emplace(key, clip);
}

ClipPtr SoundManager::Get(const std::string& key) const {
    const auto found = sounds.find(key);
    return found == sounds.end() ? nullptr : found->second;
}

void SoundManager::PlayBacksound(const std::string& name, bool canPlay) {
    // Remembered even when the music may not play, so that SetCanPlayBackSound(true) knows what to
    // start.
    curClipName = name;
    if (!canPlay) {
        audioResource->Stop();
        // The clip must go as well as the sound: the check below takes a clip on the source as
        // music that is playing, and would refuse to start the same piece again.
        audioResource->SetClip(nullptr);
        return;
    }
    const ClipPtr& playing = audioResource->Clip();
    // Looks for the clip's name within the path, so a clip named "bgm" matches "Audio/bgm" and
    // carries on from where it is.
    if (playing && name.find(playing->name) != std::string::npos) return;
    Begin(*audioResource, LoadAudioClip(name), true);
}

bool SoundManager::CanPlayBackSound() const {
    return ThePrefs().GetBool(kMusicOnKey, true);
}

void SoundManager::SetCanPlayBackSound(bool flag) {
    SetCanPlayBackSoundFlag(flag);
    if (!curClipName.empty()) PlayBacksound(curClipName, flag);
}

void SoundManager::SetCanPlayBackSoundFlag(bool flag) {
    // The switch is a volume of 1 or 0, so turning the music off and on again gives full volume,
    // not an earlier level such as 0.4.
    StoreMusicVolume(flag ? 1 : 0);
}

void SoundManager::SetBackSoundVolume(float volumeNum) {
    StoreMusicVolume(volumeNum);
    // Brings back music that was stopped by the switch; music still on its source just changes
    // volume. At 0 it runs on silently.
    if (volumeNum > 0 && !curClipName.empty()) PlayBacksound(curClipName, true);
}

float SoundManager::GetBackSoundVolume() const {
    return ThePrefs().GetFloat(kMusicVolumeKey, 0.5f);
}

// The one place that writes the music volume and its switch, which keeps the two in step.
void SoundManager::StoreMusicVolume(float volume) {
    audioResource->SetVolume(volume);
    ThePrefs().SetFloat(kMusicVolumeKey, volume);
    ThePrefs().SetBool(kMusicOnKey, volume > 0);
}

bool SoundManager::CanPlaySoundEffect() const {
    return ThePrefs().GetBool(kEffectsOnKey, true);
}

void SoundManager::SetCanPlaySoundEffect(bool flag) {
    // Must come before PlayLoop, which reads the switch from the preferences and would return at
    // once if it were still off.
    SetEffectSoundVolume(flag ? 1 : 0);
    if (flag && !curLoopNmae.empty()) PlayLoop(curLoopNmae);
}

void SoundManager::SetEffectSoundVolume(float volumeNum) {
    effectSoundVolume = volumeNum;
    // A running loop is silenced or raised in place; sounds already started on the other sources
    // keep their volume.
    if (loopAudioResource) loopAudioResource->SetVolume(volumeNum);
    ThePrefs().SetFloat(kEffectVolumeKey, volumeNum);
    ThePrefs().SetBool(kEffectsOnKey, volumeNum > 0);
}

ClipPtr SoundManager::LoadEffect(const std::string& name) {
    // Null stands both for effects switched off and for a missing clip, but only the missing clip
    // is logged.
    if (!CanPlaySoundEffect()) return nullptr;
    ClipPtr clip = LoadAudioClip(name);
    if (!clip) Log::Error("没有找到该资源，名称=" + name);
    return clip;
}

void SoundManager::Play(const std::string& name, bool loop) {
    const ClipPtr clip = LoadEffect(name);
    if (!clip) return;

    if (audioSourcesPool.empty()) audioSourcesPool.emplace_back(NewSource("AudioResource"));
    // The source leaves the pool for the length of the clip, so a sound that starts meanwhile
    // takes another. Three overlapping effects leave three sources in the pool for later use.
    const Source source = audioSourcesPool.front();
    audioSourcesPool.pop_front();
    Begin(*source, clip, loop);
    Delay(clip->length, [this, source] { audioSourcesPool.push_back(source); });
}

void SoundManager::Play(const std::string& name, Action complete) {
    const ClipPtr clip = LoadEffect(name);
    // With effects off or the clip missing, `complete` is not called, so nothing essential should
    // depend on it.
    if (!clip) return;
    AudioSource::PlayOnce(clip, effectSoundVolume);
    Delay(clip->length, std::move(complete));
}

void SoundManager::Play(std::vector<std::string> names) {
    if (!CanPlaySoundEffect() || names.empty()) return;
    const ClipPtr clip = LoadAudioClip(names.front());
    if (!clip) return;
    AudioSource::PlayOnce(clip, effectSoundVolume);
    names.erase(names.begin());
    // Each call plays the first name and passes on the rest after that clip's length; the empty
    // list ends the chain. The switch is checked again at every name, so turning effects off ends
    // the series after the present clip.
    Delay(clip->length, [this, rest = std::move(names)] { Play(rest); });
}

void SoundManager::Play(const ClipPtr& clip, Vec2 /*position*/) {
    if (CanPlaySoundEffect()) AudioSource::PlayOnce(clip);
}

void SoundManager::PlayOnlySe(const std::string& path, bool isLoop) {
    if (!CanPlaySoundEffect()) return;
    if (!onlySeAudioResource) onlySeAudioResource = NewSource("OnlySeAudioResource");
    // The single source is reused, so a new clip replaces the old one. A missing clip leaves the
    // old one playing.
    if (const ClipPtr clip = LoadAudioClip(path)) Begin(*onlySeAudioResource, clip, isLoop);
}

void SoundManager::PlayLoop(const std::string& path) {
    if (!CanPlaySoundEffect()) return;
    if (!loopAudioResource) loopAudioResource = NewSource("loopAudioResource");
    const ClipPtr clip = LoadAudioClip(path);
    if (!clip) return;
    // Remembered only once the clip has been found, and until StopLoop clears it, so that
    // switching effects on can start the loop again.
    curLoopNmae = path;
    Begin(*loopAudioResource, clip, true);
}

void SoundManager::StopOnlySe() {
    if (onlySeAudioResource) onlySeAudioResource->Stop();
}

void SoundManager::StopLoop() {
    curLoopNmae.clear();
    if (loopAudioResource) loopAudioResource->Stop();
}

// Reaches sources that other code has created too. The loop's name is kept, so
// SetCanPlaySoundEffect(true) starts the loop again, unlike after StopLoop.
void SoundManager::StopSoundEffect() {
    for (AudioSource* source : AudioSource::All()) {
        if (source != audioResource) source->Stop();
    }
}

void SoundManager::Delay(float time, Action complete) {
    After(Seconds(time), [complete = std::move(complete)] { Call(complete); });
}

}  // namespace Lumo

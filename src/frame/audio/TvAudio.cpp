/*
 * Plays clips on three audio sources, one for each channel, and keeps their volumes and mute
 * switches in the preferences. Awake makes the sources and then loads the settings into them, in
 * that order, as LoadConfig uses the sources unchecked. Each play on a channel first sets its
 * default volume, and a change of volume or mute goes to the source and is then saved for all
 * channels.
 */
#include "frame/audio/TvAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"

namespace Torvane::SDK {

using namespace platform;

TvAudio& TvAudio::Ins() {
    Ref<TvAudio>& instance = Slot<Ref<TvAudio>>();
    // The Ref is null once its component is gone, so the next call builds a new player.
    if (!instance) instance = Node::Create("TvAudio")->Add<TvAudio>();
    return *instance;
}

void TvAudio::Awake() {
    for (Channel* channel : Channels()) channel->source = GetNode()->Add<AudioSource>();
    LoadConfig();
}

void TvAudio::LoadConfig() {
    for (const Channel* channel : Channels()) {
        channel->source->SetVolume(ThePrefs().GetFloat(channel->volumeKey, channel->defaultVolume));
        channel->source->SetMuted(ThePrefs().GetBool(channel->muteKey));
    }
}

void TvAudio::SaveConfig() {
    for (const Channel* channel : Channels()) {
        ThePrefs().SetFloat(channel->volumeKey, channel->source->Volume());
        ThePrefs().SetBool(channel->muteKey, channel->source->IsMuted());
    }
    LoadConfig();
}

void TvAudio::PlayMusic(const ClipPtr& audioClip) {
    PlayOn(m_music, audioClip, {});
}

void TvAudio::PlaySound(const ClipPtr& audioClip, Action callback) {
    PlayOn(m_sound, audioClip, std::move(callback));
}

void TvAudio::Play2DSound(const ClipPtr& audioClip, Action callback) {
    PlayOn(m_ui, audioClip, std::move(callback));
}

void TvAudio::PlayOn(const Channel& channel, const ClipPtr& clip, Action callback) {
    channel.source->SetVolume(channel.defaultVolume);
    // The interface channel is recognised by its address, so PlayOn must be handed the member
    // itself, not a copy.
    Play(clip, *channel.source, &channel == &m_ui, std::move(callback));
}

void TvAudio::Play(const ClipPtr& audioClip, AudioSource& audioSource, bool isUI, Action callback) {
    if (isUI) {
        audioSource.PlayOneShot(audioClip);
    } else if (audioClip) {
        audioSource.SetClip(audioClip);
        audioSource.Play();
    }
    // A missing clip gives a wait of 0 seconds, and the callback is still scheduled rather than
    // run here.
    if (callback) TheScheduler().After(Seconds(audioClip ? audioClip->length : 0), std::move(callback));
}

void TvAudio::StopMusic() {
    m_music.source->Stop();
}

void TvAudio::StopSound() {
    m_sound.source->Stop();
}

void TvAudio::StopUISound() {
    m_ui.source->Stop();
}

void TvAudio::StopAllSound() {
    for (const Channel* channel : Channels()) channel->source->Stop();
}

void TvAudio::Pause() {
    for (const Channel* channel : Channels()) channel->source->Pause();
}

void TvAudio::SetMuted(bool muted) {
    for (const Channel* channel : Channels()) channel->source->SetMuted(muted);
    SaveConfig();
}

void TvAudio::SetVolume(Channel& channel, float volume) {
    channel.source->SetVolume(volume);
    // PlayOn sets this value before each clip; without the line the new volume would last only
    // until the next play.
    channel.defaultVolume = volume;
    SaveConfig();
}

}  // namespace Torvane::SDK

/*
 * Keeps a list of the sounds that a source has started and counts each one down on the clock, so
 * that IsPlaying never has to ask the device. Play and PlayOneShot both add to the list through
 * Begin; Update drops a sound when its time is up, and Stop or StopOwnClip cuts it short. The list
 * holds at most one sound that is not a one-shot, because Play ends the previous one before it
 * begins.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

void CollectSources(const Node& node, std::vector<AudioSource*>& sources) {
    for (const auto& component : node.Components()) {
        if (auto* source = dynamic_cast<AudioSource*>(component.get())) sources.push_back(source);
    }
    for (int i = 0; i < node.ChildCount(); ++i) CollectSources(*node.Child(i), sources);
}

}  // namespace

// The device may outlive the run, whose end calls no hook.
AudioSource::~AudioSource() {
    Stop();
}

// The volume is set first because Begin hands it to the device. With a null clip nothing begins,
// and the new source's first Update destroys the node.
void AudioSource::PlayOnce(const ClipPtr& clip, float volume) {
    auto* source = Node::Create("OneShot")->Add<AudioSource>();
    source->m_removesNodeWhenSilent = true;
    source->SetVolume(volume);
    source->PlayOneShot(clip);
}

std::vector<AudioSource*> AudioSource::All() {
    std::vector<AudioSource*> sources;
    CollectSources(*TheScene().Root(), sources);
    return sources;
}

void AudioSource::SetClip(ClipPtr clip) {
    // Setting the same clip again leaves it playing.
    if (clip != m_clip) StopOwnClip();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and becomes 0, as negative volumes do; 1.5 becomes 1.
    m_volume = volume > 0 ? std::min(volume, 1.f) : 0;
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    m_muted = muted;
    ApplyVolume();
}

void AudioSource::Play() {
    StopOwnClip();
    Begin(m_clip, false);
}

void AudioSource::PlayOneShot(const ClipPtr& clip) {
    Begin(clip, true);
}

void AudioSource::Stop() {
    if (m_device) {
        for (const Sound& sound : m_sounds) m_device->Stop(sound.voice);
    }
    m_sounds.clear();
}

void AudioSource::Configure(const Attributes& attributes) {
    SetVolume(attributes.Number("volume", 1));
    m_loops = attributes.Flag("loop");
    if (!attributes.Has("clip")) return;
    m_clip = LoadClip(attributes.String("clip"));
    if (!m_clip) attributes.Fail("clip", "names no sound");
}

void AudioSource::Update() {
    // A loop has infinite seconds left, which no subtraction reduces, so it stays until it is
    // stopped.
    for (Sound& sound : m_sounds) sound.secondsLeft -= TheClock().RealDeltaTime();
    // The device is a buffer behind the clock, so it is left to finish by itself.
    std::erase_if(m_sounds, [](const Sound& sound) { return sound.secondsLeft <= 0; });
    if (m_removesNodeWhenSilent && !IsPlaying()) GetNode()->Destroy();
}

void AudioSource::Begin(const ClipPtr& clip, bool isOneShot) {
    if (!clip || !IsAlive() || !IsRunning()) return;
    const bool loop = m_loops && !isOneShot;
    m_device = TheEnvironment().audio;
    // Without a device the sound gets voice 0 but is still listed with its full length, so the
    // source counts as playing for just as long.
    m_sounds.push_back({.voice = m_device ? m_device->Play(*clip, HeardVolume(), loop) : 0,
                        .secondsLeft = loop ? std::numeric_limits<float>::infinity() : clip->length,
                        .isOneShot = isOneShot});
}

void AudioSource::StopOwnClip() {
    // One-shots are passed over, so they play on when the clip is changed or restarted.
    const auto own = std::ranges::find(m_sounds, false, &Sound::isOneShot);
    if (own == m_sounds.end()) return;
    if (m_device) m_device->Stop(own->voice);
    m_sounds.erase(own);
}

void AudioSource::ApplyVolume() {
    if (!m_device) return;
    for (const Sound& sound : m_sounds) m_device->SetVolume(sound.voice, HeardVolume());
}

}  // namespace platform

#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

/// Mixing in the format that clips are baked in makes loading one a plain read.
constexpr int kSampleRate = 32000;
constexpr int kMono = 1;
/// 16 ms, about a frame.
constexpr int kBufferSamples = 512;
/// A clip that is cut off dead clicks.
constexpr int kStopFadeMilliseconds = 40;
constexpr int kEveryChannel = -1;
/// A looping clip longer than this, such as the music, would hold megabytes of samples for the whole run.
constexpr float kStreamedSeconds = 5;
constexpr int kForever = -1;

/// Without a sound card, ALSA would fill standard error with its own search for one.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    struct Ignore {
        static void Message(const char*, int, const char*, int, const char*, ...) {}
    };
    if (setHandler) setHandler(&Ignore::Message);
}

/// The mixer keeps the number of the output it opens to itself. There is one open output in the process, and SDL
/// numbers outputs from 1 up.
SDL_AudioDeviceID FindOpenOutput() {
    constexpr SDL_AudioDeviceID kHighestNumber = 16;
    for (SDL_AudioDeviceID output = 1; output <= kHighestNumber; ++output) {
        if (SDL_GetAudioDeviceStatus(output) != SDL_AUDIO_STOPPED) return output;
    }
    return 0;
}

int MixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

void MixerAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void MixerAudioDevice::ChunkDeleter::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

MixerAudioDevice::~MixerAudioDevice() {
    if (m_state != State::Open) return;
    HoldMixing(false);  // Closing waits for the mixing thread to end.
    m_samples.clear();
    Mix_HaltMusic();
    m_music.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    const Voice voice = ++m_lastVoice;
    if (m_state == State::Unopened) Open();
    if (m_state != State::Open) return voice;
    if (loop && clip.length > kStreamedSeconds && Stream(clip, voice, volume)) return voice;

    Mix_Chunk* samples = SamplesOf(clip);
    const int channel = Mix_GroupAvailable(kEveryChannel);
    if (!samples || channel < 0) return voice;

    m_voices[channel] = voice;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? kForever : 0);
    if (m_paused) Mix_Pause(channel);
    return voice;
}

bool MixerAudioDevice::Stream(const AudioClip& clip, Voice voice, float volume) {
    if (m_musicVoice != 0) return false;
    Mix_HaltMusic();
    m_music.reset(Mix_LoadMUS(clip.file.c_str()));
    if (!m_music) return false;
    m_musicVoice = voice;
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(m_music.get(), kForever);
    if (m_paused) Mix_PauseMusic();
    return true;
}

void MixerAudioDevice::SetVolume(Voice voice, float volume) {
    if (voice == m_musicVoice && voice != 0) Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
}

void MixerAudioDevice::Stop(Voice voice) {
    if (voice == m_musicVoice && voice != 0) {
        if (m_paused || Mix_FadeOutMusic(kStopFadeMilliseconds) == 0) Mix_HaltMusic();
        m_musicVoice = 0;
        return;
    }
    const auto channel = ChannelOf(voice);
    if (!channel) return;
    // The mixer fades neither a held channel nor a silent one.
    if (m_paused || Mix_FadeOutChannel(*channel, kStopFadeMilliseconds) == 0) Mix_HaltChannel(*channel);
    m_voices[*channel] = 0;
}

void MixerAudioDevice::SetPaused(bool paused) {
    m_paused = paused;
    if (m_state != State::Open) return;
    paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    HoldMixing(paused);
}

// Even a paused output has its thread fill a buffer with silence every few milliseconds. Holding the output's lock
// keeps that thread asleep; the mixer takes the same lock, so the game's own calls go on meanwhile.
void MixerAudioDevice::HoldMixing(bool held) {
    if (m_output == 0 || held == m_mixingHeld) return;
    held ? SDL_LockAudioDevice(m_output) : SDL_UnlockAudioDevice(m_output);
    m_mixingHeld = held;
}

void MixerAudioDevice::Open() {
    QuietenAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0) == 0) {
        Mix_AllocateChannels(kChannelCount);
        m_state = State::Open;
        m_output = FindOpenOutput();
        HoldMixing(m_paused);
        return;
    }
    Log::Error(fmt::format("There is no sound device ({}); the game runs without sound.", SDL_GetError()));
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_state = State::Unavailable;
}

Mix_Chunk* MixerAudioDevice::SamplesOf(const AudioClip& clip) {
    const auto [entry, isNew] = m_samples.try_emplace(clip.file.string());
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
        if (!entry->second) Log::Error(fmt::format("The sound {} cannot be played: {}", entry->first, SDL_GetError()));
    }
    return entry->second.get();
}

std::optional<int> MixerAudioDevice::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(m_voices, voice);
    if (found == m_voices.end()) return std::nullopt;
    return static_cast<int>(found - m_voices.begin());
}

}  // namespace platform

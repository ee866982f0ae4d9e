#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/base/SharedLibrary.h"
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
/// For as long as the clip lasts.
constexpr int kUntimed = -1;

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

// The mixer's library brings a score of decoders with it for formats that no clip of the game is in; the dynamic
// linker would look up every one of their symbols before the first frame. Opened on a thread of its own once the
// device is made, it is ready long before the first sound, with all of its calls found by name.
#define LUMO_MIXER_CALLS(CALL) \
    CALL(Mix_AllocateChannels) \
    CALL(Mix_CloseAudio)       \
    CALL(Mix_FadeOutChannel)   \
    CALL(Mix_FadeOutMusic)     \
    CALL(Mix_FreeChunk)        \
    CALL(Mix_FreeMusic)        \
    CALL(Mix_GroupAvailable)   \
    CALL(Mix_HaltChannel)      \
    CALL(Mix_HaltMusic)        \
    CALL(Mix_LoadMUS)          \
    CALL(Mix_LoadWAV_RW)       \
    CALL(Mix_OpenAudioDevice)  \
    CALL(Mix_Pause)            \
    CALL(Mix_PauseMusic)       \
    CALL(Mix_PlayChannelTimed) \
    CALL(Mix_PlayMusic)        \
    CALL(Mix_Resume)           \
    CALL(Mix_ResumeMusic)      \
    CALL(Mix_Volume)           \
    CALL(Mix_VolumeMusic)

/// The mixer's calls, found by name in its library.
struct MixerAudioDevice::Library {
#define LUMO_MIXER_FIELD(name) decltype(&::name) name = nullptr;
    LUMO_MIXER_CALLS(LUMO_MIXER_FIELD)
#undef LUMO_MIXER_FIELD
};

namespace {

struct Loaded {
    const MixerAudioDevice::Library* calls = nullptr;
    std::string failure;
};

constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

Loaded Load() {
    const SharedLibrary& opened = SharedLibrary::Open(kFile).get();
    if (!opened.handle) return {.failure = opened.failure};
    static MixerAudioDevice::Library library;
    bool complete = true;
#define LUMO_MIXER_FIND(name) complete = opened.FindInto(library.name, #name) && complete;
    LUMO_MIXER_CALLS(LUMO_MIXER_FIND)
#undef LUMO_MIXER_FIND
    if (!complete) return {.failure = fmt::format("{} lacks a call that the game makes", kFile)};
    return {.calls = &library};
}

/// The first call loads the library; the others wait for it and share what it found.
const Loaded& LoadOnce() {
    static const Loaded loaded = Load();
    return loaded;
}

}  // namespace

MixerAudioDevice::MixerAudioDevice() = default;

void MixerAudioDevice::LoadAhead() {
    SharedLibrary::Open(kFile);
}

// A clip or the music exists only once the library has loaded.
void MixerAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    LoadOnce().calls->Mix_FreeChunk(chunk);
}

void MixerAudioDevice::ChunkDeleter::operator()(Mix_Music* music) const {
    LoadOnce().calls->Mix_FreeMusic(music);
}

MixerAudioDevice::~MixerAudioDevice() {
    if (m_state != State::Open) return;
    HoldMixing(false);  // Closing waits for the mixing thread to end.
    m_samples.clear();
    m_mixer->Mix_HaltMusic();
    m_music.reset();
    m_mixer->Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    const Voice voice = ++m_lastVoice;
    if (m_state == State::Unopened) Open();
    if (m_state != State::Open) return voice;
    if (loop && clip.length > kStreamedSeconds && Stream(clip, voice, volume)) return voice;

    Mix_Chunk* samples = SamplesOf(clip);
    const int channel = m_mixer->Mix_GroupAvailable(kEveryChannel);
    if (!samples || channel < 0) return voice;

    m_voices[channel] = voice;
    m_mixer->Mix_Volume(channel, MixerVolume(volume));
    m_mixer->Mix_PlayChannelTimed(channel, samples, loop ? kForever : 0, kUntimed);
    if (m_paused) m_mixer->Mix_Pause(channel);
    return voice;
}

bool MixerAudioDevice::Stream(const AudioClip& clip, Voice voice, float volume) {
    if (m_musicVoice != 0) return false;
    m_mixer->Mix_HaltMusic();
    m_music.reset(m_mixer->Mix_LoadMUS(clip.file.c_str()));
    if (!m_music) return false;
    m_musicVoice = voice;
    m_mixer->Mix_VolumeMusic(MixerVolume(volume));
    m_mixer->Mix_PlayMusic(m_music.get(), kForever);
    if (m_paused) m_mixer->Mix_PauseMusic();
    return true;
}

void MixerAudioDevice::SetVolume(Voice voice, float volume) {
    if (voice == m_musicVoice && voice != 0) m_mixer->Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) m_mixer->Mix_Volume(*channel, MixerVolume(volume));
}

void MixerAudioDevice::Stop(Voice voice) {
    if (voice == m_musicVoice && voice != 0) {
        if (m_paused || m_mixer->Mix_FadeOutMusic(kStopFadeMilliseconds) == 0) m_mixer->Mix_HaltMusic();
        m_musicVoice = 0;
        return;
    }
    const auto channel = ChannelOf(voice);
    if (!channel) return;
    // The mixer fades neither a held channel nor a silent one.
    if (m_paused || m_mixer->Mix_FadeOutChannel(*channel, kStopFadeMilliseconds) == 0)
        m_mixer->Mix_HaltChannel(*channel);
    m_voices[*channel] = 0;
}

void MixerAudioDevice::SetPaused(bool paused) {
    m_paused = paused;
    if (m_state != State::Open) return;
    paused ? m_mixer->Mix_Pause(kEveryChannel) : m_mixer->Mix_Resume(kEveryChannel);
    paused ? m_mixer->Mix_PauseMusic() : m_mixer->Mix_ResumeMusic();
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
    const Loaded& loaded = LoadOnce();
    if (!loaded.calls) {
        Log::Error(fmt::format("There is no sound library ({}); the game runs without sound.", loaded.failure));
        m_state = State::Unavailable;
        return;
    }
    m_mixer = loaded.calls;
    QuietenAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && m_mixer->Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0) == 0) {
        m_mixer->Mix_AllocateChannels(kChannelCount);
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
        entry->second.reset(m_mixer->Mix_LoadWAV_RW(SDL_RWFromFile(clip.file.c_str(), "rb"), 1));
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

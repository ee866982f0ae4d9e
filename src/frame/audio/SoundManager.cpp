#include "frame/audio/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

using namespace platform;

SoundManager* SoundManager::_ins() {
    return Slot<Ref<SoundManager>>();
}

void SoundManager::Awake() {
    Slot<Ref<SoundManager>>() = this;
}

void SoundManager::PlayAudio() {
    // The player removes itself: the click often closes the very screen that carries this component.
    AudioSource::PlayOnce(LoadClip("Common/Audio/ButtonClick"));
}

}  // namespace Torvane::SDK

/*
 * Gives each sound of the reward games a function that returns its clip, so callers need not
 * repeat resource paths. The paths are plain strings, and a misspelt one shows up as a null clip
 * at run time, not as a build error.
 */
#pragma once

#include "platform/audio/AudioClip.h"

/// The sounds of the reward games, each loaded on first use; null when it is missing.
namespace Torvane::SDK::TvAudioRes {

// Inline, because each source that includes this header defines these functions, and the linker
// would otherwise reject the duplicates.
inline platform::ClipPtr GameOpenBox() {
    return platform::LoadClip("Common/Audio/GameOpenBox");
}
inline platform::ClipPtr GameSlotStop() {
    return platform::LoadClip("Common/Audio/GameSlotStop");
}
inline platform::ClipPtr GameScratching() {
    return platform::LoadClip("Common/Audio/GameScratching");
}
inline platform::ClipPtr GameScratchComplete() {
    return platform::LoadClip("Common/Audio/GameScratchComplete");
}
inline platform::ClipPtr GameWheel() {
    return platform::LoadClip("Common/Audio/GameWheel");
}
inline platform::ClipPtr GameAward() {
    return platform::LoadClip("Common/Audio/GameAward");
}
inline platform::ClipPtr GameSettle() {
    return platform::LoadClip("Common/Audio/GameSettle");
}
inline platform::ClipPtr GameSettleFireWorks() {
    return platform::LoadClip("Common/Audio/GameSettleFireWorks");
}
inline platform::ClipPtr GameEnsure() {
    return platform::LoadClip("Common/Audio/GameEnsure");
}
inline platform::ClipPtr GameCancel() {
    return platform::LoadClip("Common/Audio/GameCancel");
}

}  // namespace Torvane::SDK::TvAudioRes

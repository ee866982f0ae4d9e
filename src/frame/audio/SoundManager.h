#pragma once

#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// Plays the button click of the cash-out screens, whose templates carry it.
class SoundManager final : public platform::Component {
public:
    /// The latest one made; null once that is gone.
    static SoundManager* _ins();

    /// On a player of its own, so TvAudio's volumes and mute switches do not apply.
    void PlayAudio();

protected:
    void Awake() override;
};

}  // namespace Torvane::SDK

#pragma once

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace Torvane::SDK {

/// Makes a winning symbol swell and hop.
class ScratchEffect final : public platform::Component {
public:
    /// Plays by itself when the component starts.
    bool isAuto = false;
    float scale = 1.2f;
    float jumpY = 28;
    /// Seconds before the first hop.
    float interval = 0;
    int loop = platform::kEndless;

    void Play();
    /// Puts the symbol back where it was.
    void Stop();

private:
    void Start() override;

    platform::Tween sequence;
};

}  // namespace Torvane::SDK

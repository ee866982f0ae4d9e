#pragma once

#include "platform/scene/Node.h"
#include "platform/text/DateTime.h"

namespace platform {
class Text;
}

namespace Torvane::SDK {

/// The multi-day gift's button on the host's screen, with the time that is left. It also opens the program when that
/// initialises, so its node must be active before the sign-in.
class TvMDGView final : public platform::Component {
    void Awake() override;
    void Start() override;

    void FollowCountdown();
    void OnTick(platform::DateTime current, platform::DateTime start, platform::DateTime end);

    platform::Node* m_openButton = nullptr;
    platform::Text* m_leaveTime = nullptr;
};

}  // namespace Torvane::SDK

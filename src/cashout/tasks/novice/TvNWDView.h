#pragma once

#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// The novice program's button on the host's screen. It shows between the program's windows, and has a red dot while
/// every task is done. Its node must be active before the sign-in.
class TvNWDView final : public platform::Component {
    void Awake() override;
    void Start() override;

    platform::Node* m_openButton = nullptr;
    platform::Node* m_redDot = nullptr;
    bool m_withdrawn = false;
};

}  // namespace Torvane::SDK

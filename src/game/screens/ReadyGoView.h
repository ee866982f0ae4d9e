#pragma once

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace Lumo {

/// A display that opens a game with "Ready" and "Go!", its parts `m_ready` and `m_go`.
class ReadyGoView : public platform::Component {
protected:
    /// Calls `action` after the sequence, or at once without one. A sequence that is still running is dropped, and
    /// its action with it.
    void Begin(platform::Action action, bool readyGo);

private:
    platform::Sequence m_sequence;
};

}  // namespace Lumo

#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// The dimmed sheet behind a modal window. The first one shown lets the game show through; one that opens over another
/// window is all but opaque, so that only the top window's buttons and texts read.
class Backdrop final : public platform::Component {
public:
    /// Over another window it is all but opaque; over the game, as its template says.
    void Dim(bool overWindow);
    /// Each time a modal window opens, over the game or over another window.
    static platform::Signal<>& OnShown();
    /// Whether a modal window is open.
    static bool AnyShown();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float m_ownAlpha = 1;
};

}  // namespace Torvane::SDK

#pragma once

#include <optional>

#include "game/timers/Timer.h"
#include "platform/scene/Node.h"

namespace Lumo {

/// The way into the level list, and the countdown of the levels' minutes.
class TLMgr final : public platform::Component {
public:
    /// Throws while the scene has none.
    static TLMgr& Instance();

    void EnterLevelView();
    /// Starts the countdown unless it is running.
    void Begin();

private:
    void Awake() override;
    void Start() override;

    void Tick();

    std::optional<SDKWrapper::Timer> m_timer;
};

}  // namespace Lumo

#pragma once

#include <vector>

#include "game/timers/Timer.h"
#include "platform/scene/Node.h"

namespace SDKWrapper {

/// Steps the running timers every frame, in the order they were registered.
class TimerManager : public platform::Component {
public:
    /// Made on first use, on a node of its own.
    static TimerManager& Instance();

    void AddTimer(Timer* timer);
    void RemoveTimer(Timer* timer);

protected:
    void Update() override;

private:
    std::vector<platform::Ref<Timer>> m_timers;
};

}  // namespace SDKWrapper

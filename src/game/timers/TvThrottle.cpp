#include "game/timers/TvThrottle.h"

#include "platform/runtime/Runtime.h"

namespace SDKWrapper {

using namespace platform;

void TvThrottle::Call(Action action) {
    m_action = std::move(action);
    if (m_running) return;
    m_running = true;
    const auto endWindow = [this] {
        m_running = false;
        if (m_mode == Mode::Trailing) return RunLatest();
        Invalidate();
    };
    TheScheduler().After(RealSeconds(m_interval / 1000.0), endWindow, GetLife());
    if (m_mode == Mode::Leading) RunLatest();
}

/// Taken out first, so that the action may offer the next call.
void TvThrottle::RunLatest() {
    platform::Call(std::exchange(m_action, nullptr));
}

}  // namespace SDKWrapper

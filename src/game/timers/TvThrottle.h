#pragma once

#include "platform/runtime/Scheduler.h"

namespace SDKWrapper {

/// Lets one call through in each window of real time: the first at once, or the last when the window ends.
class TvThrottle : public platform::Object {
public:
    enum class Mode { Leading, Trailing };

    /// `interval` is in milliseconds.
    TvThrottle(int interval, Mode mode) : m_interval(interval), m_mode(mode) {}

    void Call(platform::Action action);
    /// Forgets the pending call. A window that is open still lasts its time.
    void Invalidate() { m_action = nullptr; }

private:
    void RunLatest();

    int m_interval;
    Mode m_mode;
    platform::Action m_action;
    bool m_running = false;
};

}  // namespace SDKWrapper

#pragma once

#include "platform/scene/Node.h"
#include "platform/text/DateTime.h"

namespace Torvane::SDK {

/// The multi-day gift's clock: the server's time at the sign-in plus the seconds played since. The device's own clock
/// cannot hurry it, and time in the background is made up for only at the next sign-in.
class MDGTime final : public platform::Component {
public:
    /// Made on first use.
    static MDGTime& Inst();

    platform::DateTime CurTime() const { return m_curTime; }
    void AddTimeListener(platform::Handler<platform::DateTime> listener) { m_TimeListener.Add(std::move(listener)); }

    /// Sets the clock and starts it.
    void ServerTimeCallback();
    void Close() { m_Interval.Cancel(); }

private:
    void Tick(platform::DateTime time);

    platform::DateTime m_curTime;
    platform::Signal<platform::DateTime> m_TimeListener;
    platform::Job m_Interval;
};

/// "71:05:09"; a time that is over reads "0:00:00".
std::string CountdownText(double seconds);

}  // namespace Torvane::SDK

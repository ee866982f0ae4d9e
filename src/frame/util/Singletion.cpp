/*
 * Makes each service on first request, under a lock, and keeps every instance it made while
 * `m_current` names the one in use. `Wait` hands delayed actions to the scheduler.
 */
#include "frame/util/Singletion.h"

#include <stdexcept>

#include "platform/text/Numbers.h"

namespace Torvane::SDK {

void SingletionBase::Wait(float time, platform::Action act) {
    if (!act) return;
    const int milliseconds = platform::TruncateToInt(time * 1000);
    // 0.0005 seconds come to half a millisecond, are cut to 0 and run at once.
    if (milliseconds <= 0) return act();
    platform::TheScheduler().After(platform::RealSeconds(milliseconds / 1000.0), std::move(act));
}

SingletionBase& SingletionBase::Holder::Get(std::unique_ptr<SingletionBase> (*make)()) {
    const std::lock_guard lock(m_lock);
    if (m_current) return *m_current;
    // The recursive lock lets the same thread in again while `make` runs; this flag turns that
    // into an error instead of endless nesting.
    if (std::exchange(m_making, true)) throw std::logic_error("A service was asked for while it was being made");
    try {
        m_current = m_made.emplace_back(make()).get();
    } catch (...) {
        // Without this reset, one failed construction would block every later attempt.
        m_making = false;
        throw;
    }
    m_making = false;
    return *m_current;
}

void SingletionBase::Holder::Forget() {
    const std::lock_guard lock(m_lock);
    m_current = nullptr;
}

}  // namespace Torvane::SDK

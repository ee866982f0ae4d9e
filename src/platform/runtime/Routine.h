#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/runtime/Clock.h"

namespace platform {

/// What a routine waits for: `co_await Seconds(0.5f)`.
struct Interval {
    double seconds = 0;
    TimeBase base = TimeBase::Scaled;
};

constexpr Interval Seconds(double seconds) {
    return {seconds, TimeBase::Scaled};
}

constexpr Interval RealSeconds(double seconds) {
    return {seconds, TimeBase::Real};
}

constexpr Interval NextFrame() {
    return {2 * kTimeTolerance, TimeBase::Real};
}

/// Work that is spread over frames. It does nothing until a component or the scheduler runs it.
/// Write it as a function or method that takes its parameters by value; a lambda's captures would be gone after
/// the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Interval awaited;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Interval interval) {
            awaited = interval;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

}  // namespace platform

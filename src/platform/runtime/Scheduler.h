#pragma once

#include <memory>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/runtime/Routine.h"

namespace platform {

/// A pending delay or routine. Dropping the handle leaves the work running.
class Job {
public:
    Job() = default;

    void Cancel();
    bool IsPending() const;

private:
    friend class Scheduler;
    struct State;

    explicit Job(std::weak_ptr<State> state) : m_state(std::move(state)) {}

    std::weak_ptr<State> m_state;
};

/// Runs delays and routines when they are due, earliest first. Components have shorthands for it.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : m_clock(clock) {}

    /// Without an owner the wait belongs to the run and outlives every screen.
    Job After(Interval interval, Action action, Life owner = {});
    /// Runs the routine up to its first wait at once.
    Job Run(Routine routine, Life owner = {});

    void Step();
    void Clear();

private:
    using StatePtr = std::shared_ptr<Job::State>;

    void Schedule(const StatePtr& job, Interval interval);
    void Continue(const StatePtr& job);

    const Clock& m_clock;
    std::vector<StatePtr> m_waiting;
};

}  // namespace platform

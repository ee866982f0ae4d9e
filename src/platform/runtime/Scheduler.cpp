/*
 * Keeps delays and routines in one list and continues each when its clock reaches the due time.
 * After puts a job in the list, while Run starts its routine at once and lists it only if it
 * waits. A Job holds just a weak pointer, so Cancel merely marks the state, and the next Step
 * drops it.
 */
#include "platform/runtime/Scheduler.h"

#include <cmath>

#include "platform/runtime/Guard.h"

namespace platform {

struct Job::State {
    Life owner;
    Action action;
    Routine routine;
    TimeBase base = TimeBase::Scaled;
    double due = 0;
    bool ended = false;

    bool IsOver() const { return ended || owner.IsOver(); }
};

void Job::Cancel() {
    if (const auto state = m_state.lock()) state->ended = true;
}

bool Job::IsPending() const {
    const auto state = m_state.lock();
    return state && !state->IsOver();
}

Job Scheduler::After(Interval interval, Action action, Life owner) {
    const auto job = std::make_shared<Job::State>(Job::State{.owner = std::move(owner), .action = std::move(action)});
    Schedule(job, interval);
    return Job(job);
}

Job Scheduler::Run(Routine routine, Life owner) {
    const auto job = std::make_shared<Job::State>(Job::State{.owner = std::move(owner), .routine = std::move(routine)});
    Continue(job);
    return Job(job);
}

void Scheduler::Step() {
    const auto lateness = [this](const StatePtr& job) { return m_clock.Now(job->base) - job->due; };

    std::vector<StatePtr> due;
    // Due jobs leave the list before any of them runs, because a running job may add to the list.
    // What it adds waits at least until the next Step.
    std::erase_if(m_waiting, [&](const StatePtr& job) {
        if (job->IsOver()) return true;
        if (!(lateness(job) >= -kTimeTolerance)) return false;
        due.push_back(job);
        return true;
    });
    // Counted in milliseconds, so that rounding cannot reorder waits of the same length.
    const auto rank = [&](const StatePtr& job) { return std::round(lateness(job) * 1000); };
    // The most overdue go first, and equal ranks keep the order in which they were scheduled: 30.1
    // ms and 30.4 ms late both rank 30.
    std::stable_sort(due.begin(), due.end(), [&](const auto& a, const auto& b) { return rank(a) > rank(b); });
    for (const StatePtr& job : due) Continue(job);
}

void Scheduler::Clear() {
    // The list is emptied before its jobs are destroyed, so a destructor that comes back here
    // finds it empty.
    std::exchange(m_waiting, {});
}

void Scheduler::Schedule(const StatePtr& job, Interval interval) {
    job->base = interval.base;
    job->due = m_clock.Now(interval.base) + interval.seconds;
    m_waiting.push_back(job);
}

void Scheduler::Continue(const StatePtr& job) {
    // Asked again because a job earlier in the same step may have cancelled this one.
    if (job->IsOver()) return;

    const Routine::Handle routine = job->routine.m_handle;
    if (!routine) {
        job->ended = true;
        Guard([&] { Call(job->action); });
        return;
    }

    routine.resume();
    if (!routine.done()) return Schedule(job, routine.promise().awaited);
    job->ended = true;
    // The promise catches what the routine throws, so resume returns normally and the error is
    // raised again here, under the guard.
    if (const auto error = routine.promise().error) Guard([&] { std::rethrow_exception(error); });
}

}  // namespace platform

/*
 * Shows a tween or a sequence as it stands at a given elapsed time. Seek works out the pass and
 * the time within it, EnterPass settles the pass being left, and Show moves the parts and applies
 * the pose. Parts are timelines themselves, so Seek and Rewind recurse through them. Handlers may
 * kill the timeline midway, which is why the steps keep asking IsKilled.
 */
#include "platform/tween/Timeline.h"

#include <limits>

#include "platform/runtime/Guard.h"

namespace platform {

void Timeline::AddPart(std::shared_ptr<Timeline> part, bool afterTheRest) {
    const double start = afterTheRest || m_parts.empty() ? duration : m_parts.back().start;
    // The length is read now; a delay or loop set on the part later does not lengthen the
    // sequence.
    duration = std::max(duration, start + part->Length());
    part->m_isPart = true;
    m_parts.push_back({start, std::move(part)});
}

void Timeline::Seek(double elapsed) {
    if (IsKilled()) return;
    if (elapsed < delay - kTimeTolerance) return Rewind();
    if (!m_started) Start();

    const bool complete = elapsed >= Length() - kTimeTolerance;
    std::int64_t pass = std::max(passes, 1) - 1;
    double time = duration;
    if (!complete && duration > 0) {
        time = std::max(elapsed - delay, 0.0);
        // With a duration of 2 and a delay of 1, an elapsed 6 is time 5: pass 2, 1 second in. The
        // tolerance may enter a pass slightly early, hence the clamp to 0 below.
        pass = static_cast<std::int64_t>((time + kTimeTolerance) / duration);
        if (pass > 0) time = std::max(time - static_cast<double>(pass) * duration, 0.0);
    }

    if (pass != m_pass) EnterPass(pass);
    Show(RunsBackwards(pass) ? duration - time : time);
    Notify(onUpdate);

    // Stored before the handler runs, so onComplete fires once per arrival at the end; seeking
    // back or rewinding arms it again.
    const bool wasComplete = std::exchange(m_complete, complete);
    if (complete && !wasComplete) Notify(onComplete);
}

void Timeline::Rewind() {
    if (!m_started || IsKilled()) return;
    // Last part first, so that where several parts move the same thing, the earliest one's
    // starting pose remains.
    for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part) part->timeline->Rewind();
    if (m_pose) Guard([&] { m_pose(0); });
    m_pass = 0;
    m_position = 0;
    m_complete = false;
}

void Timeline::KillOwnedBy(const Life& life) {
    if (owner == life) Kill();
    for (const Part& part : m_parts) part.timeline->KillOwnedBy(life);
}

double Timeline::Length() const {
    return passes < 0 ? std::numeric_limits<double>::infinity() : delay + duration * std::max(passes, 1);
}

void Timeline::Start() {
    m_started = true;
    // The handler may kill the timeline, and then `begin` is not called. Rewind leaves m_started
    // set, so neither runs a second time.
    Notify(onStart);
    if (begin && !IsKilled()) Guard([&] { m_pose = begin(); });
}

// A sequence plays out the pass that it leaves, so that no callback near its end is skipped.
void Timeline::EnterPass(std::int64_t pass) {
    if (!m_parts.empty() && pass > m_pass) {
        // A way back begins with the parts at their end, a way forward with them at their start. A
        // yoyo going from pass 0 to 1 plays out, from 1 to 2 it rewinds, and a restarting loop
        // does both.
        if (!RunsBackwards(m_pass) || RunsBackwards(pass)) Show(duration);
        if (!RunsBackwards(pass)) Rewind();
    }
    // Has to follow Rewind, which sets the pass to 0.
    m_pass = pass;
}

void Timeline::Show(double position) {
    if (IsKilled()) return;
    ShowParts(std::exchange(m_position, position), position);
    if (!m_pose) return;
    // Without a duration, the pose jumps to the end of the pass: 1 forwards, 0 backwards.
    const double time = duration > 0 ? position / duration : !RunsBackwards(m_pass);
    Guard([&] { m_pose(Progress(ease, time)); });
}

// By index and by value, since a callback may add parts.
void Timeline::ShowParts(double from, double to) {
    if (to >= from) {
        for (std::size_t i = 0; i < m_parts.size() && !IsKilled(); ++i) {
            const auto [start, part] = m_parts[i];
            if (!part->m_complete && to >= start + part->delay - kTimeTolerance) part->Seek(to - start);
        }
        return;
    }
    for (std::size_t i = m_parts.size(); i-- > 0 && !IsKilled();) {
        const auto [start, part] = m_parts[i];
        // Takes the parts that had begun and are not past their end at `to`. Before a part's start
        // the difference is negative, and Seek rewinds it.
        if (from >= start && to < start + part->Length()) part->Seek(to - start);
    }
}

void Timeline::Notify(Handler<> handler) const {
    if (handler && !IsKilled()) Guard(handler);
}

}  // namespace platform

#include "platform/tween/Tweener.h"

#include "platform/runtime/Motion.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Timeline.h"

namespace platform {

void Tweener::Add(std::shared_ptr<Timeline> timeline) {
    timeline->loopStep = Slot<Motion>().MakesLoopSteps();
    m_entries.push_back({std::move(timeline), TheClock().Time(), TheClock().RealTime()});
}

void Tweener::KillOwnedBy(const Life& life) {
    for (const Entry& entry : m_entries) entry.timeline->KillOwnedBy(life);
}

void Tweener::Step() {
    const Clock& clock = TheClock();
    Motion& motion = Slot<Motion>();
    for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
        Timeline& timeline = *m_entries[i].timeline;
        if (timeline.IsPart()) continue;
        const double elapsed = timeline.base == TimeBase::Real ? clock.RealTime() - m_entries[i].realStart
                                                               : clock.Time() - m_entries[i].scaledStart;
        // One that waits out its delay shows nothing new yet.
        const bool once = timeline.passes != kEndless && !timeline.loopStep;
        if (once && !timeline.IsOver() && elapsed >= timeline.delay) motion.NoteOneShot();
        timeline.Seek(elapsed);
    }

    // Released only once the list is whole again: what a callback captured may use tweens in its destructor.
    std::vector<std::shared_ptr<Timeline>> ended;
    for (Entry& entry : m_entries) {
        if (entry.timeline->IsPart() || entry.timeline->IsOver()) ended.push_back(std::move(entry.timeline));
    }
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.timeline; });
}

}  // namespace platform

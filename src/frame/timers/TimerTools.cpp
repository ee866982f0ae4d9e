/*
 * Keeps one counting routine for each name, which raises the seconds of its own map entry until
 * `StopCountTime` cancels it. `Awake` fills the slot that `_ins` reads.
 */
#include "frame/timers/TimerTools.h"

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

using namespace platform;

constexpr std::string_view kUnknownStopwatch = "未查询到此字段";

TimerTools* TimerTools::_ins() {
    return Slot<Ref<TimerTools>>();
}

void TimerTools::Awake() {
    Slot<Ref<TimerTools>>() = this;
}

void TimerTools::StartCountTime(const std::string& type) {
    const auto [entry, isNew] = m_stopwatches.try_emplace(type);
    // The entry has to be in the map before the routine counts, since `Count` finds it with `at`,
    // which throws for an absent name.
    if (isNew) entry->second.counting = Run(Count(type));
}

int TimerTools::GetCountTime(const std::string& type) const {
    const auto found = m_stopwatches.find(type);
    if (found != m_stopwatches.end()) return found->second.seconds;
    Log::Info(kUnknownStopwatch);
    return 0;
}

void TimerTools::StopCountTime(const std::string& type, const std::function<void(int)>& callback) {
    const auto found = m_stopwatches.find(type);
    if (found == m_stopwatches.end()) return Log::Info(kUnknownStopwatch);

    Call(callback, int{found->second.seconds});
    // Looked up afresh, since the callback may have stopped it too.
    if (auto stopped = m_stopwatches.extract(type)) stopped.mapped().counting.Cancel();
}

Routine TimerTools::Count(std::string type) {
    Log::Info("开始计时");
    for (;;) {
        // Counts before it waits, so a stopwatch read after 2.5 seconds shows 3.
        ++m_stopwatches.at(type).seconds;
        co_await Seconds(1);
    }
}

}  // namespace Torvane::SDK

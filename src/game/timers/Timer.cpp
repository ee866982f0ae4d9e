/*
 * Gathers frame time while running and calls the action when a full duration has built up. The
 * constructor registers the timer with the manager, which drives Run.
 */
#include "game/timers/Timer.h"

#include "game/timers/TimerManager.h"

namespace SDKWrapper {

using namespace platform;

Timer::Timer(float duration, int repeat, Action action, bool unscale)
    : m_duration(duration), m_repeat(repeat), m_action(std::move(action)), m_unscale(unscale) {
    TimerManager::Instance().AddTimer(this);
}

void Timer::Start() {
    if (m_isRuning) return;
    m_deltaTime = 0;
    m_repeatCount = 0;
    m_isRuning = true;
}

void Timer::Reset(float duration, int repeat, Action action, bool unscale) {
    Stop();
    m_duration = duration;
    m_repeat = repeat;
    m_action = std::move(action);
    m_unscale = unscale;
}

void Timer::Destroy() {
    Stop();
    TimerManager::Instance().RemoveTimer(this);
}

void Timer::Run(float detalTime, float unscaleDeltaTime) {
    m_deltaTime += m_unscale ? unscaleDeltaTime : detalTime;
    if (m_deltaTime < m_duration) return;
    ++m_repeatCount;
    // With a repeat of 2, the first two durations call the action and the third only stops the
    // timer; a negative repeat sets no limit.
    if (m_repeat >= 0 && m_repeatCount > m_repeat) return Stop();

    // The action may reset this timer, or end it.
    const Life life = GetLife();
    Call(Action(m_action));
    if (!life.IsOver()) m_deltaTime -= m_duration;
}

}  // namespace SDKWrapper

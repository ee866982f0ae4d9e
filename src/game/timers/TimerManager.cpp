/*
 * Keeps one list of registered timers and steps the running ones each frame, dropping entries
 * whose timer is gone.
 */
#include "game/timers/TimerManager.h"

#include "platform/runtime/Runtime.h"

namespace SDKWrapper {

using namespace platform;

TimerManager& TimerManager::Instance() {
    auto& instance = Slot<Ref<TimerManager>>();
    if (!instance) instance = Node::Create("TimerManager")->Add<TimerManager>();
    return *instance;
}

void TimerManager::AddTimer(Timer* timer) {
    // A timer listed twice would be stepped twice a frame.
    if (std::ranges::find(m_timers, timer, &Ref<Timer>::Get) == m_timers.end()) m_timers.emplace_back(timer);
}

void TimerManager::RemoveTimer(Timer* timer) {
    std::erase_if(m_timers, [timer](const Ref<Timer>& listed) { return listed.Get() == timer; });
}

void TimerManager::Update() {
    std::erase_if(m_timers, [](const Ref<Timer>& listed) { return !listed; });
    const float scaled = TheClock().DeltaTime();
    const float real = TheClock().RealDeltaTime();
    // By index, since an action may add and remove timers.
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        // The size is read anew on each pass, so a running timer added by an action is stepped in
        // the same frame. One that dies during the loop leaves an empty entry.
        Timer* timer = m_timers[i];
        if (timer && timer->IsRuning()) timer->Run(scaled, real);
    }
}

}  // namespace SDKWrapper

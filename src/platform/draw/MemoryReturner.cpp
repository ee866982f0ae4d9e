/*
 * A single thread sleeps until an ask is recorded, waits until it is due, then trims the heap with
 * the mutex released, so that Ask never waits for the trimming.
 */
#include "platform/draw/MemoryReturner.h"

#include <malloc.h>

#include <utility>

namespace platform {

MemoryReturner::MemoryReturner(std::chrono::milliseconds quiet, std::chrono::milliseconds longest)
    : m_quiet(quiet), m_longest(longest), m_thread([this] { Run(); }) {}

MemoryReturner::~MemoryReturner() {
    {
        const std::scoped_lock lock(m_mutex);
        m_ending = true;
    }
    m_woken.notify_one();
    m_thread.join();
}

void MemoryReturner::Ask() {
    {
        const std::scoped_lock lock(m_mutex);
        m_lastAsk = std::chrono::steady_clock::now();
        if (!std::exchange(m_asked, true)) m_firstAsk = m_lastAsk;
    }
    m_woken.notify_one();
}

void MemoryReturner::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_woken.wait(lock, [this] { return m_asked || m_ending; });
        if (m_ending) return;
        // A later ask puts it off again, up to the longest wait.
        if (m_woken.wait_until(lock, Due(), [this] { return m_ending; })) return;
        // Asks during the wait move the due time: with 100 ms quiet and 500 ms longest, asks at 0
        // and 80 move it from 100 to 180.
        if (std::chrono::steady_clock::now() < Due()) continue;
        // Cleared before unlocking, so an ask made during the trim starts another round.
        m_asked = false;
        lock.unlock();
        malloc_trim(0);
        lock.lock();
    }
}

}  // namespace platform

#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

/// Gives the memory the allocator keeps after frees back to the system on a thread of its own, once asks have stopped
/// coming for `quiet`, or at the latest `longest` after the first ask that is still waiting. Giving it back takes a
/// couple of milliseconds of walking the heap, and memory handed back is paged in again by the next large requests; a
/// screen that closes frees textures just before the next one makes its own, so the frames between them neither pay for
/// that walk nor fault in what they could have reused.
class MemoryReturner {
public:
    MemoryReturner(std::chrono::milliseconds quiet, std::chrono::milliseconds longest);
    ~MemoryReturner();
    MemoryReturner(const MemoryReturner&) = delete;
    MemoryReturner& operator=(const MemoryReturner&) = delete;

    void Ask();

private:
    using Time = std::chrono::steady_clock::time_point;

    void Run();
    Time Due() const { return std::min(m_lastAsk + m_quiet, m_firstAsk + m_longest); }

    const std::chrono::milliseconds m_quiet;
    const std::chrono::milliseconds m_longest;
    std::mutex m_mutex;
    std::condition_variable m_woken;
    Time m_firstAsk;
    Time m_lastAsk;
    bool m_asked = false;
    bool m_ending = false;
    std::thread m_thread;
};

}  // namespace platform

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

/// Gives the memory the allocator keeps after frees back to the system on a thread of its own, once asks have stopped
/// coming for `quiet`. Giving it back takes a couple of milliseconds of walking the heap, and memory handed back is
/// paged in again by the next large requests; a screen that closes frees textures just before the next one makes its
/// own, so the frames between them neither pay for that walk nor fault in what they could have reused.
class MemoryReturner {
public:
    explicit MemoryReturner(std::chrono::milliseconds quiet);
    ~MemoryReturner();
    MemoryReturner(const MemoryReturner&) = delete;
    MemoryReturner& operator=(const MemoryReturner&) = delete;

    void Ask();

private:
    void Run();

    const std::chrono::milliseconds m_quiet;
    std::mutex m_mutex;
    std::condition_variable m_woken;
    std::chrono::steady_clock::time_point m_lastAsk;
    bool m_asked = false;
    bool m_ending = false;
    std::thread m_thread;
};

}  // namespace platform

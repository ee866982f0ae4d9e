#include "platform/base/SharedLibrary.h"

#include <dlfcn.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace platform {
namespace {

SharedLibrary OpenNow(const std::string& file, const SharedLibrary::SetUp& setUp) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return {.failure = dlerror()};
    SharedLibrary library{.handle = handle};
    if (setUp) setUp(library);
    return library;
}

struct Asked {
    std::string file;
    SharedLibrary::SetUp setUp;
    std::promise<SharedLibrary> opened;
};

/// One thread opens the libraries in the order they were asked for. While the dynamic linker opens one, no other
/// thread can start, and an opener of its own for each would wait for those before it to start at all.
class Opener {
public:
    ~Opener() {
        {
            const std::lock_guard lock(m_guard);
            m_ending = true;
        }
        m_asked.notify_one();
        if (m_thread.joinable()) m_thread.join();
    }

    std::shared_future<SharedLibrary> Open(const std::string& file, SharedLibrary::SetUp setUp) {
        const std::lock_guard lock(m_guard);
        const auto known = m_openings.find(file);
        if (known != m_openings.end()) return known->second;
        Asked& asked = m_waiting.emplace_back(Asked{.file = file, .setUp = std::move(setUp), .opened = {}});
        std::shared_future<SharedLibrary> opening = asked.opened.get_future().share();
        m_openings.emplace(file, opening);
        if (!m_thread.joinable()) m_thread = std::thread([this] { Serve(); });
        m_asked.notify_one();
        return opening;
    }

private:
    void Serve() {
        for (std::unique_lock lock(m_guard);;) {
            m_asked.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
            // What is still asked for is opened even at the end, since someone may be waiting for it.
            if (m_waiting.empty()) return;
            Asked asked = std::move(m_waiting.front());
            m_waiting.pop_front();
            lock.unlock();
            asked.opened.set_value(OpenNow(asked.file, asked.setUp));
            lock.lock();
        }
    }

    std::mutex m_guard;
    std::condition_variable m_asked;
    std::deque<Asked> m_waiting;
    std::map<std::string, std::shared_future<SharedLibrary>> m_openings;
    bool m_ending = false;
    std::thread m_thread;
};

}  // namespace

void* SharedLibrary::Find(const char* name) const {
    return handle ? dlsym(handle, name) : nullptr;
}

std::shared_future<SharedLibrary> SharedLibrary::Open(const std::string& file, SetUp setUp) {
    static Opener opener;
    return opener.Open(file, std::move(setUp));
}

}  // namespace platform

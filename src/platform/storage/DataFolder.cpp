/*
 * Queues file changes in memory and lets one background thread put them on disk, keeping just the
 * newest change for each path. Reads and existence checks ask the queue first and the disk second,
 * so callers see their own writes at once. An entry leaves the queue when the disk holds its
 * latest state; a failed one stays for another try. One mutex guards the queue and the round
 * flags, and it is released while a file is written.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kRetryInterval(2);

// The lock belongs to the open descriptor and ends when that closes, so the caller must keep the
// returned object for as long as it uses the folder.
std::unique_ptr<OpenFile> Lock(const fs::path& folder) {
    const auto unwritable = [&](const std::error_code& reason) {
        return std::runtime_error(
            fmt::format("Cannot write to the data folder {}: {}", folder.string(), reason.message()));
    };
    try {
        MakePrivateFolder(folder);
    } catch (const fs::filesystem_error& error) {
        throw unwritable(error.code());
    }

    auto lock = std::make_unique<OpenFile>(folder / ".lock", O_RDWR | O_CREAT);
    if (!*lock || access(folder.c_str(), W_OK) != 0) throw unwritable({errno, std::generic_category()});
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for the
    // other process.
    if (flock(lock->Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("The data folder {} is in use by another process", folder.string()));
    }
    return lock;
}

bool IsThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

/// Holds the latest wanted state of each file until its thread has put that state on disk.
class DataFolder::Writer {
public:
    /// An empty producer stands for the file's removal.
    using Change = std::shared_ptr<const Producer>;

    ~Writer() {
        // Has to come before the stop flag, because Run returns without another round once it sees
        // that flag. A change that still fails here is given up.
        Flush();
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_work.notify_one();
        if (m_thread.joinable()) m_thread.join();
    }

    void Submit(const fs::path& path, Producer producer) {
        // Each submission gets a pointer of its own, even for equal content. Settle compares
        // pointers to notice that a newer change has arrived.
        Change change = std::make_shared<const Producer>(std::move(producer));
        const std::lock_guard lock(m_mutex);
        Entry& entry = m_entries[path];
        // The swap leaves the replaced change in the local variable, which was declared before the
        // lock guard. Its producer is therefore destroyed after the mutex is released.
        entry.change.swap(change);
        // A file that is failing keeps to the retry interval, however often it changes.
        if (!entry.failing) m_roundWanted = true;
        // Started at the first change: a program starts few threads of its own as it opens, since none can start
        // while a library opens beside them.
        if (!m_thread.joinable()) m_thread = std::thread(&Writer::Run, this);
        m_work.notify_one();
    }

    // Null means that nothing is queued. The caller's copy of the pointer keeps the producer
    // alive, so it can run without the lock.
    Change Pending(const fs::path& path) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(path);
        return found == m_entries.end() ? nullptr : found->second.change;
    }

    bool Flush() {
        std::unique_lock lock(m_mutex);
        if (m_entries.empty()) return true;
        m_roundWanted = true;
        m_work.notify_one();
        // Both flags are needed: the first covers a round that has not begun, the second one that
        // is under way. Entries left after it are those that failed.
        m_idle.wait(lock, [this] { return !m_roundWanted && !m_inRound; });
        return m_entries.empty();
    }

private:
    struct Entry {
        Change change;
        bool failing = false;
    };

    void Run() {
        std::unique_lock lock(m_mutex);
        const auto called = [this] { return m_roundWanted || m_stopping; };
        while (true) {
            if (m_entries.empty()) {
                m_work.wait(lock, called);
            } else {
                // The timeout is what retries failed entries, as nobody notifies for them.
                m_work.wait_for(lock, kRetryInterval, called);
            }
            if (m_stopping) return;

            m_roundWanted = false;
            m_inRound = true;
            // Only this thread erases, so the iterator outlives the moments in which the lock is released.
            for (auto entry = m_entries.begin(); entry != m_entries.end();) {
                entry = Settle(entry->first, entry->second, lock) ? m_entries.erase(entry) : std::next(entry);
            }
            m_inRound = false;
            m_idle.notify_all();
        }
    }

    /// True when the disk now holds the entry's latest state.
    bool Settle(const fs::path& path, Entry& entry, std::unique_lock<std::mutex>& lock) {
        // This copy keeps the producer alive while the lock is released, even if Submit replaces
        // the entry's change meanwhile.
        const Change change = entry.change;
        const bool wasFailing = entry.failing;
        lock.unlock();
        const bool applied = Apply(path, *change, wasFailing);
        lock.lock();
        entry.failing = !applied;
        // Suppose B is submitted while A is being written. A reaches the disk, but the entry now
        // holds B, so it stays and another round is asked for. Submit does not ask for one itself
        // if the entry was marked as failing.
        if (applied && entry.change != change) m_roundWanted = true;
        return applied && entry.change == change;
    }

    static bool Apply(const fs::path& path, const Producer& producer, bool alreadyLogged) {
        try {
            if (producer) {
                ReplaceFile(path, producer());
            } else {
                // Removing a file that does not exist is no error, so it counts as applied.
                fs::remove(path);
            }
            return true;
        } catch (const std::exception& error) {
            if (!alreadyLogged)
                Log::Error(fmt::format("Cannot save {}, will keep trying: {}", path.string(), error.what()));
            return false;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_idle;
    std::map<fs::path, Entry> m_entries;
    bool m_roundWanted = false;
    bool m_inRound = false;
    bool m_stopping = false;
    std::thread m_thread;
};

// The path is made absolute before it is locked, so a later change of the working directory does
// not move the folder.
DataFolder::DataFolder(const fs::path& path)
    : m_path(fs::absolute(path)), m_lock(Lock(m_path)), m_writer(std::make_unique<Writer>()) {}

// Members go in reverse order: the writer flushes and joins its thread while the folder is still
// locked. Defined here because Writer is incomplete in the header.
DataFolder::~DataFolder() = default;

std::optional<std::string> DataFolder::Read(const std::string& name) const {
    const fs::path path = PathOf(name);
    const Writer::Change pending = m_writer->Pending(path);
    if (!pending) return ReadFile(path);
    // A pending change with an empty producer is a queued removal, so the file reads as missing
    // even if it is still on disk. Otherwise the producer runs here, on the caller's thread.
    return *pending ? std::optional((*pending)()) : std::nullopt;
}

bool DataFolder::Exists(const std::string& name) const {
    const fs::path path = PathOf(name);
    const Writer::Change pending = m_writer->Pending(path);
    return pending ? static_cast<bool>(*pending) : IsThere(path);
}

void DataFolder::Write(const std::string& name, std::string content) {
    Write(name, [content = std::move(content)] { return content; });
}

void DataFolder::Write(const std::string& name, Producer producer) {
    m_writer->Submit(PathOf(name), std::move(producer));
}

void DataFolder::Remove(const std::string& name) {
    m_writer->Submit(PathOf(name), nullptr);
}

void DataFolder::SetAside(const std::string& name) {
    // Queued changes go first, so that the rename moves the latest state.
    Flush();
    const fs::path path = PathOf(name);
    // Tries a.unreadable, then a.unreadable-2, a.unreadable-3 and so on, since a rename would
    // replace a copy kept earlier.
    fs::path aside = path.string() + ".unreadable";
    for (int copy = 2; IsThere(aside); ++copy) aside = fmt::format("{}.unreadable-{}", path.string(), copy);

    std::error_code error;
    fs::rename(path, aside, error);
    if (error) return Log::Error(fmt::format("Cannot set {} aside: {}", path.string(), error.message()));
    Log::Warning(fmt::format("{} cannot be read; it is kept as {}", path.string(), aside.filename().string()));
}

bool DataFolder::Flush() {
    return m_writer->Flush();
}

fs::path DataFolder::PathOf(const std::string& name) const {
    // Normalizing comes before the check: a/../b becomes b and passes, while a/../../b becomes
    // ../b and is refused.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." ||
        name.find('\0') != std::string::npos) {
        throw std::invalid_argument("Not a name inside the data folder: " + name);
    }
    return m_path / relative;
}

}  // namespace platform

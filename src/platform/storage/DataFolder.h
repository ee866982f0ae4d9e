#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class OpenFile;

/// The folder that holds the app's stores, locked against other processes. Changes reach the disk on a thread of their
/// own, but are seen by `Read` and `Exists` at once.
///
/// A name is a relative path such as "ImageCache/a1.png". One that could leave the folder throws
/// `std::invalid_argument`.
class DataFolder {
public:
    /// Makes a file's content off the frame. It may run on any thread, more than once or, if a later write overtakes
    /// it, never: it must own what it reads.
    using Producer = std::function<std::string()>;

    /// Makes the folder if need be. Throws a one-line error if it cannot be written or is in use.
    explicit DataFolder(const std::filesystem::path& path);
    /// Flushes.
    ~DataFolder();

    const std::filesystem::path& Path() const { return m_path; }

    /// Nothing when the file is missing or cannot be read; `Exists` tells the two apart.
    std::optional<std::string> Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

    /// Replaces the file atomically. Writes to one name that pile up become one. A write that fails, say on a full
    /// disk, leaves the old file, is logged once and is tried again until it succeeds.
    void Write(const std::string& name, std::string content);
    void Write(const std::string& name, Producer producer);
    void Remove(const std::string& name);

    /// Renames a file that could not be understood, so that it is kept for recovery and never overwritten.
    void SetAside(const std::string& name);

    /// Waits until every change has been tried. False if one of them failed.
    bool Flush();

private:
    class Writer;

    std::filesystem::path PathOf(const std::string& name) const;

    std::filesystem::path m_path;
    std::unique_ptr<OpenFile> m_lock;
    std::unique_ptr<Writer> m_writer;
};

}  // namespace platform

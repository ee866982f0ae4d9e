#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing when the file is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside the file, syncs and renames, so that whenever the write is cut off the file holds either all of its
/// old or all of its new content. Makes missing folders. Only the owner may read the file. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Makes the folder and any missing above it, and lets only the owner into it. Throws `std::filesystem_error`.
void MakePrivateFolder(const std::filesystem::path& folder);

/// Creates the file when it is missing, and lets only the owner read or write it. A link is left alone. False, with
/// `errno` saying why, when that cannot be done.
bool MakePrivateFile(const std::filesystem::path& path);

/// Owns a file descriptor.
class OpenFile {
public:
    /// `flags` are those of open(2); on failure `errno` says why.
    OpenFile(const std::filesystem::path& path, int flags);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

}  // namespace platform

/*
 * Reads, creates and replaces files through POSIX descriptors that close themselves at the end of
 * their scope. Calls cut short by a signal are repeated. Failures travel in errno until a function
 * turns them into an empty result, false or an exception.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace platform {
namespace {

constexpr mode_t kOwnerOnly = 0600;
constexpr std::size_t kReadChunk = 16 * 1024;

// One write may take fewer bytes than offered: if 4 of 10 are taken, the loop offers the other 6.
bool WriteAll(const OpenFile& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file.Descriptor(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

// The mode counts only when O_CREAT makes a new file. O_CLOEXEC keeps the descriptor out of
// programs started later.
OpenFile::OpenFile(const std::filesystem::path& path, int flags)
    : m_descriptor(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}

OpenFile::~OpenFile() {
    if (*this) close(m_descriptor);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file) return std::nullopt;

    std::string content;
    char chunk[kReadChunk];
    // Zero marks the end of the file; an error is -1 and so enters the body.
    while (const ssize_t count = read(file.Descriptor(), chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(chunk, count);
    }
    return content;
}

void MakePrivateFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

bool MakePrivateFile(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY | O_CREAT | O_NOFOLLOW);
    // Needed for a file that was already there, whose mode open leaves as it is.
    return file && fchmod(file.Descriptor(), kOwnerOnly) == 0;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    // A bare name such as a.txt has no parent path until it is made absolute.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    const std::filesystem::path draft = path.string() + ".writing";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // The content is synced before the rename, or a power cut could leave the new name on
    // unfinished data.
    if (!file || !WriteAll(file, content) || fsync(file.Descriptor()) != 0 ||
        rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int reason = errno;
        unlink(draft.c_str());
        throw std::system_error(reason, std::generic_category());
    }

    // The rename itself survives a power cut only once the folder is synced.
    if (const OpenFile entries(folder, O_RDONLY | O_DIRECTORY); entries) fsync(entries.Descriptor());
}

}  // namespace platform

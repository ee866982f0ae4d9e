/*
 * Serves PNG files from one folder, checking the name before touching the disk.
 */
#include "sandbox/server/Pictures.h"

#include <algorithm>
#include <cctype>

#include "platform/storage/Files.h"

namespace sandbox {
namespace {

bool IsPictureName(std::string_view name) {
    constexpr std::string_view kExtension = ".png";
    if (!name.ends_with(kExtension)) return false;
    name.remove_suffix(kExtension.size());
    // "a/b.png" fails for its slash. The unsigned char matters, as std::isalnum is undefined for
    // negative values.
    return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

HttpResponse ServePicture(const std::filesystem::path& folder, std::string_view name) {
    std::optional<std::string> picture;
    // Without the check for an empty folder, the name would be read relative to the working
    // directory.
    if (!folder.empty() && IsPictureName(name)) picture = platform::ReadFile(folder / name);
    if (!picture) return {.status = 404, .body = "no such picture"};
    return {.contentType = "image/png", .body = std::move(*picture)};
}

}  // namespace sandbox

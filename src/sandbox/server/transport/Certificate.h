#pragma once

#include <chrono>
#include <filesystem>

namespace sandbox {

/// A self-signed certificate for 127.0.0.1 alone, and its private key, as PEM files.
struct Certificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    /// The one kept in `folder`; made anew when it is missing, damaged, not yet valid or about to expire. `now` is the
    /// system's time, by which clients will judge it, never a virtual one.
    static Certificate LoadOrMake(const std::filesystem::path& folder,
                                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
};

}  // namespace sandbox

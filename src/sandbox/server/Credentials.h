#pragma once

#include <filesystem>
#include <string>

namespace sandbox {

/// What a client proves itself with in the "Authorization" header.
struct Credentials {
    std::string appKey;
    std::string appSecret;

    /// Those kept in `folder`, made anew when they are missing or damaged. With an empty path nothing is kept.
    static Credentials LoadOrMake(const std::filesystem::path& folder);

    bool Accepts(std::string_view authorization) const;
};

/// 128 bits that no seed predicts, in hexadecimal.
std::string MakeSecret();

}  // namespace sandbox

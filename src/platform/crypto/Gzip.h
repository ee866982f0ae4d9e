#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string Gzip(std::string_view bytes);

/// Nothing when the stream is damaged, is cut short or holds more than `limit` bytes.
std::optional<std::string> Gunzip(std::string_view input, std::size_t limit = 16 << 20);

}  // namespace platform

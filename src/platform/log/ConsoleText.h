#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A log line without the `<color=…>` tag around its message. A terminal that shows colours gets its own codes instead.
std::string ConsoleText(std::string_view line, bool showsColors);

}  // namespace platform

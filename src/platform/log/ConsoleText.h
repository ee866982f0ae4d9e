#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Each control character, and each character that would turn the text around, as its number: "\x1b", "\u{202e}".
/// A server's text can then neither colour the terminal nor forge a line of its own.
std::string EscapeControls(std::string_view text);

/// A log line, its control characters escaped, without the `<color=…>` tag around its message. A terminal that shows
/// colours gets its own codes instead.
std::string ConsoleText(std::string_view line, bool showsColors);

}  // namespace platform

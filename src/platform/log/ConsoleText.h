#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Each control character, each character that would turn the text around, and each stray byte that an 8-bit
/// terminal would take for a control, as its number: "\x1b", "\u{202e}", "\x9b". A server's text can then neither
/// colour the terminal nor forge a line of its own.
std::string EscapeControls(std::string_view text);

/// A log line for the terminal, its control characters escaped. Only `color`, which the log itself gives, colours
/// it, on a terminal that shows colours; a `<color=…>` tag inside the line stands as it is.
std::string ConsoleText(std::string_view line, std::string_view color, bool showsColors);

/// A log line for its listeners, its control characters escaped, in a `<color=…>` tag when the log gives it a colour.
std::string ListenerText(std::string_view line, std::string_view color);

}  // namespace platform

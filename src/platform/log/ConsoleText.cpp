#include "platform/log/ConsoleText.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/base/Color.h"

namespace platform {
namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";
constexpr std::string_view kDefaultColorCode = "\x1b[39m";

/// Characters that would move the cursor, ring, end the line or turn the text around; each is shown by its number.
/// Besides the control bytes these are the C1 controls, the line separators and the direction marks and overrides.
constexpr std::u32string_view kInvisibleMarks =
    U"\u2028\u2029\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066"
    U"\u2067\u2068\u2069";

bool IsControlByte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

/// The code point of the two- or three-byte sequence at `at`, or 0 when there is none there.
char32_t WideCharacterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const auto follows = [&](std::size_t i) { return at + i < text.size() && (byte(i) & 0xc0) == 0x80; };
    if ((byte(0) & 0xe0) == 0xc0 && follows(1)) return (byte(0) & 0x1f) << 6 | (byte(1) & 0x3f);
    if ((byte(0) & 0xf0) == 0xe0 && follows(1) && follows(2)) {
        return (byte(0) & 0x0f) << 12 | (byte(1) & 0x3f) << 6 | (byte(2) & 0x3f);
    }
    return 0;
}

bool IsInvisible(char32_t character) {
    return (character >= 0x80 && character < 0xa0) || kInvisibleMarks.find(character) != std::u32string_view::npos;
}

std::string CodeOf(Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("\x1b[38;2;{};{};{}m", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (IsControlByte(byte)) {
            escaped += fmt::format("\\x{:02x}", byte);
            continue;
        }
        if (const char32_t wide = WideCharacterAt(text, at); IsInvisible(wide)) {
            escaped += fmt::format("\\u{{{:04x}}}", static_cast<std::uint32_t>(wide));
            at += wide < 0x800 ? 1 : 2;
            continue;
        }
        escaped += text[at];
    }
    return escaped;
}

std::string ConsoleText(std::string_view rawLine, bool showsColors) {
    const std::string escaped = EscapeControls(rawLine);
    const std::string_view line = escaped;
    const std::size_t opening = line.find(kOpeningTag);
    const std::size_t inside = line.find('>', opening);
    const std::size_t closing = line.rfind(kClosingTag);
    if (closing == std::string_view::npos || inside >= closing) return std::string(line);

    const std::size_t value = opening + kOpeningTag.size();
    const std::optional<Color> color = showsColors ? Color::Parse(line.substr(value, inside - value)) : std::nullopt;
    return fmt::format("{}{}{}{}{}", line.substr(0, opening), color ? CodeOf(*color) : "",
                       line.substr(inside + 1, closing - inside - 1), color ? kDefaultColorCode : "",
                       line.substr(closing + kClosingTag.size()));
}

}  // namespace platform

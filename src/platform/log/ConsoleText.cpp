#include "platform/log/ConsoleText.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/base/Color.h"

namespace platform {
namespace {

constexpr std::string_view kDefaultColorCode = "\x1b[39m";

/// Characters that would move the cursor, ring, end the line or turn the text around; each is shown by its number.
/// Besides the control bytes these are the C1 controls, the line separators and the direction marks and overrides.
constexpr std::u32string_view kInvisibleMarks =
    U"\u2028\u2029\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066"
    U"\u2067\u2068\u2069";

bool IsControlByte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

bool IsStrayControl(unsigned char byte) {
    return byte >= 0x80 && byte < 0xa0;
}

struct Character {
    char32_t code = 0;
    /// 0 where no whole UTF-8 sequence of two bytes or more begins.
    std::size_t length = 0;
};

/// The sequence of two to four bytes that begins at `at`.
Character WideCharacterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const auto follow = [&](std::size_t count) {
        for (std::size_t i = 1; i <= count; ++i) {
            if (at + i >= text.size() || (byte(i) & 0xc0) != 0x80) return false;
        }
        return true;
    };
    const auto rest = [&](std::size_t count) {
        char32_t code = 0;
        for (std::size_t i = 1; i <= count; ++i) code = code << 6 | (byte(i) & 0x3f);
        return code;
    };
    if ((byte(0) & 0xe0) == 0xc0 && follow(1)) return {(byte(0) & 0x1fu) << 6 | rest(1), 2};
    if ((byte(0) & 0xf0) == 0xe0 && follow(2)) return {(byte(0) & 0x0fu) << 12 | rest(2), 3};
    if ((byte(0) & 0xf8) == 0xf0 && follow(3)) return {(byte(0) & 0x07u) << 18 | rest(3), 4};
    return {};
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
        const Character wide = WideCharacterAt(text, at);
        if (wide.length == 0) {
            escaped += IsStrayControl(byte) ? fmt::format("\\x{:02x}", byte) : std::string(1, text[at]);
            continue;
        }
        if (IsInvisible(wide.code)) {
            escaped += fmt::format("\\u{{{:04x}}}", static_cast<std::uint32_t>(wide.code));
        } else {
            escaped += text.substr(at, wide.length);
        }
        at += wide.length - 1;
    }
    return escaped;
}

std::string ConsoleText(std::string_view line, std::string_view color, bool showsColors) {
    const std::optional<Color> shown = showsColors && !color.empty() ? Color::Parse(color) : std::nullopt;
    if (!shown) return EscapeControls(line);
    return fmt::format("{}{}{}", CodeOf(*shown), EscapeControls(line), kDefaultColorCode);
}

std::string ListenerText(std::string_view line, std::string_view color) {
    if (color.empty()) return EscapeControls(line);
    return fmt::format("<color={}>{}</color>", EscapeControls(color), EscapeControls(line));
}

}  // namespace platform

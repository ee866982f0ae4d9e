/*
 * Reads a colour from text, trying the table of names first and then the hex forms. Names must
 * match exactly, including their case, and anything unrecognised gives nullopt.
 */
#include "platform/base/Color.h"

#include <charconv>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<std::string_view, Color> kNamed[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kClear},
    {"red", Color::Hex(0xF0416C)},
    {"yellow", Color::Hex(0xFFDE59)},
    {"green", Color::Hex(0x25B862)},
    {"cash", Color::Hex(0x1B8F4B)},
    {"gold", Color::Hex(0xFFAA1F)},
    {"rose", Color::Hex(0xF0416C)},
    {"violet", Color::Hex(0x4E37BD)},
    {"night", Color::Hex(0x150E3F)},
    {"ink", Color::Hex(0x3A2C6E)},
    {"muted", Color::Hex(0x6B5F99)},
    {"lilac", Color::Hex(0xC3B8F5)},
    {"mist", Color::Hex(0xEFE8FB)},
    {"cream", Color::Hex(0xFFF9F0)},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : kNamed) {
        if (name == text) return color;
    }
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // The alpha is the lowest byte: "#FF000080" splits into 0xFF0000 and 128, an alpha of about
    // 0.5.
    return hasAlpha ? Hex(value >> 8).WithAlpha((value & 255) / 255.f) : Hex(value);
}

}  // namespace platform

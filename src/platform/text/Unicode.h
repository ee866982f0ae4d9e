#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What stands for bytes that are no character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a UTF-8 text that is not empty.
char32_t PopCodePoint(std::string_view& text);
std::u32string CodePoints(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
/// The first `characters` characters.
std::string Utf8Prefix(std::string_view text, std::size_t characters);

/// UTF-16 is little-endian bytes without a byte order mark.
std::string Utf16ToUtf8(std::string_view bytes);
std::string Utf8ToUtf16(std::string_view text);

}  // namespace platform

/*
 * Converts between UTF-8, code points and UTF-16 bytes, putting kReplacementCharacter in place of
 * malformed input instead of failing. PopCodePoint decodes one character and drives CodePoints and
 * Utf8Prefix; AppendUtf8 is its counterpart. The UTF-16 functions go through code points and join
 * or split surrogate pairs on the way.
 */
#include "platform/text/Unicode.h"

namespace platform {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
/// By the number of continuation bytes: the least code point that needs them, and the marker of the first byte.
constexpr char32_t kLeast[] = {0, 0x80, 0x800, kFirstPaired};
constexpr unsigned kLeadMarker[] = {0, 0xC0, 0xE0, 0xF0};

bool IsCharacter(char32_t codePoint) {
    return codePoint <= kLastCodePoint && (codePoint < kHighSurrogates || codePoint >= kSurrogatesEnd);
}

char32_t UnitAt(std::string_view bytes, std::size_t at) {
    // Covers an odd last byte as well as a place beyond the end. The result is no surrogate, so
    // Utf16ToUtf8 can look one unit ahead without checking the size.
    if (at + 1 >= bytes.size()) return kReplacementCharacter;
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

void AppendUnit(std::string& bytes, char32_t unit) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
}

}  // namespace

char32_t PopCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Either a continuation byte without a lead, or a lead that would announce more than three
    // continuations.
    if (lead < 0xC0 || lead >= 0xF8) return kReplacementCharacter;

    const int continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Taking off the marker leaves the payload bits. E2 82 AC starts with 2, becomes 0x82 and ends
    // as 0x20AC.
    char32_t codePoint = lead - kLeadMarker[continuations];
    for (int i = 0; i < continuations; ++i) {
        // The byte that breaks the sequence stays in the text and starts the next character, so C3
        // followed by "A" still yields the "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Turns down overlong forms, such as C0 80 for 0, along with surrogates and values beyond the
    // last code point.
    return codePoint >= kLeast[continuations] && IsCharacter(codePoint) ? codePoint : kReplacementCharacter;
}

std::u32string CodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += PopCodePoint(text);
    return codePoints;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsCharacter(codePoint)) codePoint = kReplacementCharacter;
    // Tries the longest form first; the 0 in kLeast[0] ends the search. 0x20AC stops at 2
    // continuations and gets the lead 0xE0 | 2.
    int continuations = 3;
    while (codePoint < kLeast[continuations]) --continuations;
    text += static_cast<char>(kLeadMarker[continuations] | codePoint >> 6 * continuations);
    while (continuations-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * continuations & 0x3F));
}

// Cuts between characters and copies the original bytes, so a malformed sequence counts as a
// character but is kept as it was.
std::string Utf8Prefix(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) PopCodePoint(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string Utf16ToUtf8(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t codePoint = UnitAt(bytes, at);
        const char32_t next = UnitAt(bytes, at + 2);
        // D83D followed by DE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600. A surrogate
        // without its partner goes on to AppendUtf8, which replaces it.
        if (codePoint >= kHighSurrogates && codePoint < kLowSurrogates && next >= kLowSurrogates &&
            next < kSurrogatesEnd) {
            codePoint = kFirstPaired + ((codePoint - kHighSurrogates) << 10 | (next - kLowSurrogates));
            at += 2;
        }
        AppendUtf8(text, codePoint);
    }
    return text;
}

std::string Utf8ToUtf16(std::string_view text) {
    std::string bytes;
    for (const char32_t codePoint : CodePoints(text)) {
        // CodePoints yields no surrogates, so a value below this bound can stand as a single unit.
        if (codePoint < kFirstPaired) {
            AppendUnit(bytes, codePoint);
            continue;
        }
        AppendUnit(bytes, kHighSurrogates + ((codePoint - kFirstPaired) >> 10));
        AppendUnit(bytes, kLowSurrogates + ((codePoint - kFirstPaired) & 0x3FF));
    }
    return bytes;
}

}  // namespace platform

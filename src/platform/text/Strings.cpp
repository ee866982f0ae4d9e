/*
 * Trims, splits, joins, replaces and compares texts byte by byte. Lower and Upper map ASCII
 * letters alone, so the bytes of longer UTF-8 characters pass through unchanged and the locale
 * plays no part. The loops that search shorten their own copy of the view, while the caller's text
 * stays untouched.
 */
#include "platform/text/Strings.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

// The result points into the caller's text and must not outlive it; Trim makes a copy.
std::string_view TrimView(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each round cuts off one piece and its separator, so "a,,b" yields an empty piece in the
    // middle.
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    // What follows the last separator, even if empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::size_t length = 0;
    // Counts one separator more than is written, which merely reserves a little too much.
    for (const std::string& piece : pieces) length += piece.size() + separator.size();
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 again and again without shortening the text, and the
    // loop would not end.
    if (from.empty()) return std::string(text);
    std::string result;
    // Goes on behind the match, so inserted text is not searched again: "aa" to "b" turns "aaa"
    // into "ba".
    for (std::size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    result.append(text);
    return result;
}

std::string ToLower(std::string_view text) {
    return Mapped(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, Upper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Folds both sides while comparing, without building lowered copies; texts of different length
    // are unequal.
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace platform

/*
 * Escapes text for paths and forms, and cuts paths and queries out of addresses by plain searches,
 * without checking that an address is well formed.
 */
#include "platform/web/Url.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/text/Strings.h"

namespace platform {
namespace {

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string Escaped(char c) {
    // Unsigned, since a negative char such as 0xC3 would print as -3D.
    return fmt::format("%{:02X}", static_cast<unsigned char>(c));
}

}  // namespace

std::string EscapePathSegment(std::string_view text) {
    // These two would be read as steps through the path.
    const bool onlyDots = text == "." || text == "..";
    // Works byte by byte: "a/b" becomes "a%2Fb", and ".." becomes "%2E%2E", while the dot in "a.b"
    // stays.
    std::string segment;
    for (const char c : text) {
        const bool unreserved = IsLetterOrDigit(c) || std::string_view("-._~").find(c) != std::string_view::npos;
        segment += unreserved && !onlyDots ? std::string(1, c) : Escaped(c);
    }
    return segment;
}

bool IsFormSafe(char c) {
    return IsLetterOrDigit(c) || std::string_view("-_.!*()").find(c) != std::string_view::npos;
}

std::string FormEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) encoded += IsFormSafe(c) ? std::string(1, c) : c == ' ' ? "+" : Escaped(c);
    return encoded;
}

std::string FormDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must be there and be hexadecimal, otherwise the percent sign is kept as it
        // stands: "%41" gives "A", but "%4" and "%4G" stay unchanged.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

std::string UrlPath(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = url.find("://");
    const std::size_t start = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    return start == std::string_view::npos ? "/" : std::string(url.substr(start));
}

std::string UrlQuery(std::string_view url) {
    // A question mark after the "#" belongs to the fragment and starts no query.
    url = url.substr(0, url.find('#'));
    const std::size_t mark = url.find('?');
    return mark == std::string_view::npos ? "" : std::string(url.substr(mark + 1));
}

bool IsWebUrl(std::string_view url) {
    return EqualsIgnoreCase(url.substr(0, 7), "http://") || EqualsIgnoreCase(url.substr(0, 8), "https://");
}

}  // namespace platform

#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Makes a text exactly one segment of a path, whatever it holds.
std::string EscapePathSegment(std::string_view text);

/// ASCII letters, digits and - _ . ! * ( ): what form encoding leaves alone.
bool IsFormSafe(char c);
/// A blank becomes "+", and every other byte that is not safe "%" and two upper-case hexadecimal digits.
std::string FormEncode(std::string_view text);
/// A "%" without two hexadecimal digits stays as it is.
std::string FormDecode(std::string_view text);

/// "/a/b" of "https://host:1/a/b?c=d#e"; "/" when the address has no path.
std::string UrlPath(std::string_view url);
/// "c=d" of the same address.
std::string UrlQuery(std::string_view url);
/// Whether the address begins with "http://" or "https://", in any letter case.
bool IsWebUrl(std::string_view url);

}  // namespace platform

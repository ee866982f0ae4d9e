#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Without the white space at both ends.
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Letter case is that of ASCII; other characters stay as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
/// One or more of 0 to 9 and nothing else.
bool IsDigits(std::string_view text);

}  // namespace platform

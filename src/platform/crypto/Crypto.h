#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel in strings.
namespace platform {

/// AES-128 in CBC mode with PKCS#7 padding. Throws `std::invalid_argument` unless key and IV have 16 bytes each.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
/// Nothing when the length or the padding is wrong.
std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Standard, padded Base64. White space is skipped; anything else that does not belong gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace platform

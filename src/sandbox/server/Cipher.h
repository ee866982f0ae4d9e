#pragma once

#include <optional>
#include <string>
#include <string_view>

// The transport cipher under the key of an address without a registrable domain, as every sandbox address is.
namespace sandbox {

/// Returns Base64.
std::string Encipher(std::string_view plain);
std::optional<std::string> Decipher(std::string_view base64);

}  // namespace sandbox

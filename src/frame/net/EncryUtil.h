#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Torvane::SDK {

/// The transport cipher: AES-CBC as Base64, under a key derived from the server's domain.
class EncryUtil {
public:
    enum class EntryType { AES, Base64 };

    /// The empty text for `Base64` and for empty content. Throws when enciphering fails.
    static std::string EntryData(std::string_view content, EntryType entryType = EntryType::AES);
    /// Gives the content back unchanged for `Base64`, and, with an error in the log, when it cannot be deciphered.
    static std::string DecrypData(std::string_view content, EntryType entryType = EntryType::AES);
    static bool IsBase64String(std::string_view s);

    /// Nothing for an empty input; both throw when they fail. Unlike the rest they need no runtime, so another thread
    /// can call them with copies of the key and the IV.
    static std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, std::string_view offset);
    static std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, std::string_view offset);

    /// The key and the IV. They are fixed for the run by their first use.
    static const std::string& PPPP();
    static const std::string& VVVV();
    static void InitPV();

    /// "example.com" of "https://api.example.com/v1"; empty when the host has none of the known endings.
    static std::string GetTopDomainName(std::string_view domain);
};

}  // namespace Torvane::SDK

/*
 * Turns plain text into AES-CBC ciphertext in Base64 and back, with both directions taking key and
 * IV from KeyAndIv so that one undoes the other.
 */
#include "sandbox/server/Cipher.h"

#include "platform/crypto/Crypto.h"

namespace sandbox {
namespace {

constexpr std::size_t kKeyLength = 16;

struct KeyAndIv {
    // Must stay the first member, as the two below are initialised from it.
    std::string digest = platform::Md5Hex("");
    std::string key = digest.substr(0, kKeyLength);
    std::string iv = digest.substr(kKeyLength);
};

}  // namespace

std::string Encipher(std::string_view plain) {
    const KeyAndIv derived;
    return platform::ToBase64(platform::AesCbcEncrypt(plain, derived.key, derived.iv));
}

std::optional<std::string> Decipher(std::string_view base64) {
    const KeyAndIv derived;
    const std::optional<std::string> bytes = platform::FromBase64(base64);
    return bytes ? platform::AesCbcDecrypt(*bytes, derived.key, derived.iv) : std::nullopt;
}

}  // namespace sandbox

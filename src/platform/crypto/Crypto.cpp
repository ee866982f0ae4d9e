/*
 * Wraps OpenSSL's one-shot use of AES, MD5 and Base64 so that bytes go in and come out as strings.
 * Both AES directions run through one helper that reports a failed step as nothing; decryption
 * passes that on to its caller, while encryption turns it into an exception. The Base64 pair sizes
 * its buffers before the block coder writes into them and trims them afterwards.
 */
#include "platform/crypto/Crypto.h"

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::size_t kAesBlock = 16;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> AesCbc(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
    if (key.size() != kAesBlock || iv.size() != kAesBlock) {
        throw std::invalid_argument("An AES key and IV must have 16 bytes each");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Encryption pads by 1 to 16 bytes, so the output can outgrow the input by up to one block.
    std::string output(input.size() + kAesBlock, '\0');
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        // An error left in the thread's queue would be taken for one of the next TLS transfer.
        ERR_clear_error();
        return std::nullopt;
    }
    // Update wrote `body` bytes and the final step `tail` more: 20 bytes encrypted give 16 + 16,
    // so the 36 reserved are cut to 32.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    std::optional<std::string> cipher = AesCbc(Direction::Encrypt, plain, key, iv);
    if (!cipher) throw std::runtime_error("AES is not available");
    return std::move(*cipher);
}

std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return AesCbc(Direction::Decrypt, cipher, key, iv);
}

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    std::string hex;
    for (unsigned i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    // One more for the zero byte that the encoder ends with.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    // The encoder returns the length without its zero byte, so this drops that byte: 4 input bytes
    // reserve 9 and keep 8.
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The decoder would take "=" anywhere, and counts it as data.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // Only the padding found at the end may be outside the alphabet: in "QQ==" the first such
    // character is at 2, which is 4 - 2, and passes. "====" has it at 0 and is refused. With none
    // at all the search gives npos, which is never below the bound.
    if (digits.size() % 4 != 0 || digits.find_first_not_of(kBase64Digits) < digits.size() - padding)
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) < 0) return std::nullopt;
    // The decoder writes three bytes for every four digits and fills in zeros for padding: "QQ=="
    // gives 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace platform

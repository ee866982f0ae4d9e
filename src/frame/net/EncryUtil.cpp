#include "frame/net/EncryUtil.h"

#include "frame/log/NXDebug.h"
#include "frame/net/Secrets.h"
#include "frame/settings/SDKConfigSetting.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Regex.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK {
namespace {

using platform::Replace;

constexpr std::size_t kKeyLength = 16;

/// The server derives the same key from this list, so neither its order nor its spelling may change.
constexpr std::string_view kDomainSuffixes =
    ".com.cn|.gov.cn|.cn|.com|.net|.org|.so|.co|.mobi|.tel|.biz|.info|.name|.me|.cc|.tv|.asiz|.hk";

struct Keys {
    std::string aescode;
    std::string aesoffset;
};

const Keys& BuiltKeys() {
    const Keys& keys = platform::Slot<Keys>();
    if (keys.aescode.empty()) EncryUtil::InitPV();
    return keys;
}

std::string HostOf(std::string_view address) {
    std::string host = platform::ToLower(platform::TrimView(address));
    for (const std::string_view prefix : {"http://", "https://", "www."}) {
        if (host.starts_with(prefix)) host = Replace(host, prefix, "");
    }
    return host.starts_with('/') ? host : host.substr(0, host.find('/'));
}

}  // namespace

std::string EncryUtil::EntryData(std::string_view content, EntryType entryType) {
    if (entryType != EntryType::AES) return "";
    try {
        return AesEncrypt(content, PPPP(), VVVV()).value_or("");
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("加密失败：") + error.what());
    }
}

std::string EncryUtil::DecrypData(std::string_view content, EntryType entryType) {
    if (entryType != EntryType::AES) return std::string(content);
    try {
        return AesDecrypt(content, PPPP(), VVVV()).value_or("");
    } catch (const std::exception& error) {
        if (NXDebug::EnableLog())
            NXDebug::LogError("解密失败：conent: " + Secrets::Hide(content) + " error:" + error.what());
        return std::string(content);
    }
}

bool EncryUtil::IsBase64String(std::string_view s) {
    static const platform::Regex kBase64(R"(^[a-zA-Z0-9\+/]*={0,3}$)");
    const std::string_view trimmed = platform::TrimView(s);
    return !s.empty() && trimmed.size() % 4 == 0 && kBase64.IsMatch(trimmed);
}

std::optional<std::string> EncryUtil::AesEncrypt(std::string_view str, std::string_view key, std::string_view offset) {
    if (str.empty()) return std::nullopt;
    return platform::ToBase64(platform::AesCbcEncrypt(str, key, offset));
}

std::optional<std::string> EncryUtil::AesDecrypt(std::string_view str, std::string_view key, std::string_view offset) {
    if (str.empty()) return std::nullopt;
    const std::optional<std::string> cipher = platform::FromBase64(str);
    if (!cipher) throw std::invalid_argument("not Base64");
    std::optional<std::string> plain = platform::AesCbcDecrypt(*cipher, key, offset);
    if (!plain) throw std::invalid_argument("bad length or padding");
    return plain;
}

const std::string& EncryUtil::PPPP() {
    return BuiltKeys().aescode;
}

const std::string& EncryUtil::VVVV() {
    return BuiltKeys().aesoffset;
}

void EncryUtil::InitPV() {
    const std::string digest = platform::Md5Hex(GetTopDomainName(SDKConfigSetting::Required().serverUrl));
    platform::Slot<Keys>() = {digest.substr(0, kKeyLength), digest.substr(kKeyLength)};
}

std::string EncryUtil::GetTopDomainName(std::string_view domain) {
    const std::string host = HostOf(domain);
    for (const std::string& suffix : platform::Split(kDomainSuffixes, '|')) {
        if (!host.ends_with(suffix)) continue;
        std::string name = Replace(host, suffix, "");
        if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
            name = Replace(name, name.substr(0, dot + 1), "");
        }
        return name + suffix;
    }
    return "";
}

}  // namespace Torvane::SDK

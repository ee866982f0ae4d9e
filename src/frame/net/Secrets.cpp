#include "frame/net/Secrets.h"

#include <set>

#include "frame/net/EncryUtil.h"
#include "frame/settings/SDKConfigSetting.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Regex.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK::Secrets {
namespace {

constexpr std::string_view kMask = "***";
/// Masking a shorter value wherever it stands would garble ordinary words.
constexpr std::size_t kShortestRemembered = 4;
constexpr std::size_t kCipherBlock = 16;

struct Remembered {
    /// Descending, so that a value is masked before another that it begins with.
    std::set<std::string, std::greater<>> values;
};

std::string HideInPlainText(std::string_view text) {
    // The value is in quotes that may never close, in escaped quotes (JSON inside a JSON text), or bare.
    static const platform::Regex kSecretMember(R"((?is)((?:access_?token|shoukuanzhanghao)\\*["']?\s*[:=]\s*))"
                                               R"((?:"(?:[^"\\]|\\.)*"?|\\+"[^"]*"?|[^\s,&}]*))");
    std::string hidden = kSecretMember.Replace(text, R"(\1"")");
    for (const std::string& value : platform::Slot<Remembered>().values)
        hidden = platform::Replace(hidden, value, kMask);
    return hidden;
}

/// What can be read of a cipher text that was cut short or damaged. Anyone who knows the server's domain could do this.
std::string Salvage(std::string_view text) {
    static const platform::Regex kLeadingBase64(R"(^\s*((?:[A-Za-z0-9+/]{4})*))");
    std::string cipher = platform::FromBase64(kLeadingBase64.Search(text).at(1)).value_or("");
    cipher.resize(cipher.size() / kCipherBlock * kCipherBlock);
    if (cipher.empty() || !SDKConfigSetting::Instance()) return "";

    // A block of nothing but padding, chained to the last whole one, makes it a complete message.
    cipher += platform::AesCbcEncrypt("", EncryUtil::PPPP(), cipher.substr(cipher.size() - kCipherBlock));
    return platform::AesCbcDecrypt(cipher, EncryUtil::PPPP(), EncryUtil::VVVV()).value_or("");
}

}  // namespace

void Remember(const std::string& secret) {
    std::string value = platform::Trim(secret);
    if (value.size() >= kShortestRemembered) platform::Slot<Remembered>().values.insert(std::move(value));
}

std::string Hide(std::string_view text) {
    const std::string salvaged = Salvage(text);
    return HideInPlainText(salvaged) == salvaged ? HideInPlainText(text) : std::string(kMask);
}

}  // namespace Torvane::SDK::Secrets

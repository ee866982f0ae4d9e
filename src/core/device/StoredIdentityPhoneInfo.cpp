#include "core/device/StoredIdentityPhoneInfo.h"

#include "frame/log/NXDebug.h"
#include "frame/util/GameUtils.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Strings.h"
#include "platform/text/Terms.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

using UniqueIDData = StoredIdentityPhoneInfo::UniqueIDData;

constexpr char kIdentityKey[] = "UniqueData";

UniqueIDData StoredIdentity() {
    if (!ThePrefs().Has(kIdentityKey)) return {};
    std::string error;
    const auto identity = FromJsonText<UniqueIDData>(ThePrefs().GetString(kIdentityKey), &error);
    if (!identity) NXDebug::LogWarning("The stored identity cannot be read: " + error);
    return identity.value_or(UniqueIDData());
}

}  // namespace

void StoredIdentityPhoneInfo::GetUniqueId(Action act) {
    if (UniqueIDData stored = StoredIdentity(); !stored.GAID.empty()) {
        m_identity = std::move(stored);
        Call(act);
        return;
    }
    m_pending = std::move(act);
    RequestAdvertisingId();
}

void StoredIdentityPhoneInfo::ReadUnique(const std::string& s) {
    m_identity = StoredIdentity();
    if (const auto pieces = Split(s, ':'); Contains(s, "GAID") && pieces.size() == 2) m_identity.GAID = pieces[1];
    if (m_identity.BID.empty()) m_identity.BID = GameUtils::getuuId();

    ThePrefs().SetString(kIdentityKey, ToJson(m_identity).Dump());
    ThePrefs().Save();
    Call(std::exchange(m_pending, {}));
}

std::string StoredIdentityPhoneInfo::brand() const {
    return TheEnvironment().deviceModel;
}

std::string StoredIdentityPhoneInfo::deviceModel() const {
    return TheEnvironment().deviceName;
}

std::string StoredIdentityPhoneInfo::language() const {
    return Runtime::Current().GetTerms().LanguageName();
}

std::string StoredIdentityPhoneInfo::VersionName() const {
    return TheEnvironment().appVersion;
}

}  // namespace Torvane::SDK

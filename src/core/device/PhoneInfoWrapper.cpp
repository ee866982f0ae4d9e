#include "core/device/PhoneInfoWrapper.h"

#include "core/device/AndroidPhoneInfo.h"
#include "core/device/IOSPhoneInfo.h"
#include "core/device/WindowPhoneInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Node.h"
#include "platform/storage/Prefs.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kAttributionKey[] = "Channel";
constexpr char kChannelCodeKey[] = "channel_code";

struct AttributionState {
    std::optional<AppsFlyerData> afData;
    std::string afInfo;
    std::string afInstaller;
    bool isChannelAgency = false;
};

IPhoneInfo& Info() {
    switch (TheEnvironment().kind) {
        case PlatformKind::Android: return Slot<AndroidPhoneInfo>();
        case PlatformKind::IPhone: {
            auto& phone = Slot<Ref<IOSPhoneInfo>>();
            if (!phone) phone = Node::Create(IOSPhoneInfo::kNodeName)->Add<IOSPhoneInfo>();
            return *phone;
        }
        default: return Slot<WindowPhoneInfo>();
    }
}

}  // namespace

void PhoneInfoWrapper::GetUniqueId(Action act) {
    Info().GetUniqueId(std::move(act));
}

void PhoneInfoWrapper::ReadUnique(const std::string& s) {
    Info().ReadUnique(s);
}

std::string PhoneInfoWrapper::gaid() {
    return Info().gaid();
}

std::string PhoneInfoWrapper::batid() {
    return Info().batid();
}

std::optional<std::string> PhoneInfoWrapper::oaid() {
    return Info().oaid();
}

std::optional<std::string> PhoneInfoWrapper::idfa() {
    return Info().idfa();
}

std::optional<std::string> PhoneInfoWrapper::idfv() {
    return Info().idfv();
}

std::string PhoneInfoWrapper::imei() {
    return Info().imei();
}

std::string PhoneInfoWrapper::androidId() {
    return Info().androidId();
}

std::string PhoneInfoWrapper::pkgName() {
    return Info().pkgName();
}

std::string PhoneInfoWrapper::VersionCode() {
    return Info().VersionCode();
}

std::string PhoneInfoWrapper::VersionName() {
    return Info().VersionName();
}

std::string PhoneInfoWrapper::country() {
    return Info().country();
}

std::string PhoneInfoWrapper::brand() {
    return Info().brand();
}

std::string PhoneInfoWrapper::deviceModel() {
    return Info().deviceModel();
}

std::string PhoneInfoWrapper::language() {
    return Info().language();
}

bool PhoneInfoWrapper::isIpad() {
    return Info().isIpad();
}

std::string PhoneInfoWrapper::getNetworkType() {
    return Info().getNetworkType();
}

std::string PhoneInfoWrapper::getPhoneScreen() {
    return Info().getPhoneScreen();
}

std::string PhoneInfoWrapper::getOperator() {
    return Info().getOperator();
}

std::string PhoneInfoWrapper::getOsVersionCode() {
    return Info().getOsVersionCode();
}

std::string PhoneInfoWrapper::getOsVersionName() {
    return Info().getOsVersionName();
}

std::string PhoneInfoWrapper::getMac() {
    return Info().getMac();
}

bool PhoneInfoWrapper::getAppInstall(const std::string& pkgName) {
    return Info().getAppInstall(pkgName);
}

bool PhoneInfoWrapper::isVpn() {
    return Info().isVpn();
}

bool PhoneInfoWrapper::isRoot() {
    return Info().isRoot();
}

bool PhoneInfoWrapper::isNetAgency() {
    return Info().isNetAgency();
}

AppsFlyerData& PhoneInfoWrapper::afChannel() {
    auto& data = Slot<AttributionState>().afData;
    if (!data) data = FromJsonText<AppsFlyerData>(ThePrefs().GetString(kAttributionKey)).value_or(AppsFlyerData());
    return *data;
}

void PhoneInfoWrapper::SetAfChannel(AppsFlyerData data) {
    ThePrefs().SetString(kChannelCodeKey, data.channel);
    ThePrefs().SetString(kAttributionKey, ToJson(data).Dump());
    ThePrefs().Save();
    Slot<AttributionState>().afData = std::move(data);
}

const std::string& PhoneInfoWrapper::afInfo() {
    return Slot<AttributionState>().afInfo;
}

void PhoneInfoWrapper::SetAfInfo(std::string info) {
    Slot<AttributionState>().afInfo = std::move(info);
}

const std::string& PhoneInfoWrapper::afInstaller() {
    return Slot<AttributionState>().afInstaller;
}

void PhoneInfoWrapper::SetAfInstaller(std::string installer) {
    Slot<AttributionState>().afInstaller = std::move(installer);
}

bool PhoneInfoWrapper::isChannelAgency() {
    return Slot<AttributionState>().isChannelAgency;
}

void PhoneInfoWrapper::SetIsChannelAgency(bool agency) {
    Slot<AttributionState>().isChannelAgency = agency;
}

void PhoneInfoWrapper::Toast(const std::string& content, float time) {
    Info().Toast(content, time);
}

void PhoneInfoWrapper::ShowCenterToast(const std::string& content, float time) {
    Info().ShowCenterToast(content, time);
}

void PhoneInfoWrapper::sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                                const std::vector<std::string>& ml) {
    Info().sendMail(mail, subject, content, ml);
}

void PhoneInfoWrapper::ShowAppReview() {
    Info().ShowAppReview();
}

}  // namespace Torvane::SDK

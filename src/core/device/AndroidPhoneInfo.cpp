#include "core/device/AndroidPhoneInfo.h"

#include <fmt/core.h>

#include "frame/log/NXDebug.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/Services.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kNativeClass[] = "com.torvane.quorin.PhoneInfoWrapper";

}  // namespace

std::string AndroidPhoneInfo::androidId() const {
    if (m_androidId.empty()) m_androidId = NativeText("android_id");
    return m_androidId;
}

std::string AndroidPhoneInfo::NativeText(const char* method) {
    return TheBridge().CallForText(kNativeClass, method, {});
}

bool AndroidPhoneInfo::NativeBool(const char* method) {
    return TheBridge().CallForBool(kNativeClass, method, {});
}

void AndroidPhoneInfo::RequestAdvertisingId() {
    TheBridge().Call(kNativeClass, "getUniqueId", {});
}

bool AndroidPhoneInfo::getAppInstall(const std::string& pkgName) const {
    try {
        return TheBridge().CallForBool(kNativeClass, "getAppInstall", {pkgName});
    } catch (const NativeError& error) {
        NXDebug::LogWarning(fmt::format("Cannot tell whether {} is installed: {}", pkgName, error.what()));
        return false;
    }
}

void AndroidPhoneInfo::sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                                const std::vector<std::string>& ml) {
    const std::string body = fmt::format("From Version:{} GID:{} Message:\n{}", VersionName(), gaid(), content);
    try {
        TheBridge().StartActivity({.action = Intent::ACTION_SEND,
                                   .type = "plain/text",
                                   .texts = {{Intent::EXTRA_SUBJECT, subject}, {Intent::EXTRA_TEXT, body}},
                                   .lists = {{Intent::EXTRA_EMAIL, {mail}}, {Intent::EXTRA_CC, ml}},
                                   .chooserTitle = "Choose Email Client"});
    } catch (const NativeError& error) {
        NXDebug::Log(fmt::format("发送邮件错误:{}", error.what()));
    }
}

void AndroidPhoneInfo::ShowAppReview() {
    TheBridge().StartActivity({.action = Intent::ACTION_VIEW, .address = "market://details?id=" + pkgName()});
}

}  // namespace Torvane::SDK

#include "core/device/IOSPhoneInfo.h"

#include "frame/log/NXDebug.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "platform/storage/Prefs.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kNativeClass[] = "IOSPhoneInfo";

struct Callbacks {
    IOSPhoneInfo::ShareCallback share;
    IOSPhoneInfo::PushCallback push;
};

void ReportShare(bool shared, const std::string& type) {
    const auto callback = Slot<Callbacks>().share;  // it may share again
    Call(callback, shared, type);
}

}  // namespace

void IOSPhoneInfo::GetUniqueId(Action act) {
    m_pending = std::move(act);
    TheBridge().Call(kNativeClass, "getIDFA", {});
}

std::string IOSPhoneInfo::batid() const {
    return ThePrefs().GetString("iosbid");
}

void IOSPhoneInfo::Share(const std::string&, const std::string&, const std::string&, ShareCallback completeDelegate) {
    Slot<Callbacks>().share = std::move(completeDelegate);
}

void IOSPhoneInfo::InitLocalPush(PushCallback callback) {
    Slot<Callbacks>().push = std::move(callback);
}

void IOSPhoneInfo::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method == "OnGetIDFA") return OnGetIDFA(text);
    if (method == "OnShareComplete") return OnShareComplete(text);
    if (method == "OnShareCancel") return OnShareCancel(text);
    if (method == "OnLocalNotification") return OnLocalNotification(text);
    NXDebug::LogWarning("Unknown native message " + std::string(method));
}

void IOSPhoneInfo::OnGetIDFA(const std::string& idfa) {
    m_idfa = idfa;
    Call(std::exchange(m_pending, {}));
}

void IOSPhoneInfo::OnShareComplete(const std::string& type) {
    NXDebug::Log("分享完成：" + type);
    ReportShare(true, type);
}

void IOSPhoneInfo::OnShareCancel(const std::string& type) {
    NXDebug::Log("分享取消：" + type);
    ReportShare(false, type);
}

void IOSPhoneInfo::OnLocalNotification(const std::string& identifier) {
    const auto callback = Slot<Callbacks>().push;
    Call(callback, identifier);
}

}  // namespace Torvane::SDK

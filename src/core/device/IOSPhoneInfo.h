#pragma once

#include "core/device/IPhoneInfo.h"
#include "platform/scene/Component.h"
#include "platform/services/NativeBridge.h"

namespace Torvane::SDK {

/// The iPhone. It sits on a node of its own name, to which the native side sends its messages.
class IOSPhoneInfo final : public platform::Component, public IPhoneInfo, public platform::NativeReceiver {
public:
    using ShareCallback = std::function<void(bool shared, const std::string& type)>;
    using PushCallback = std::function<void(const std::string& identifier)>;

    static constexpr const char* kNodeName = "IOSPhoneInfo";

    void ReadUnique(const std::string&) override {}
    void GetUniqueId(platform::Action act) override;
    std::string batid() const override;
    std::optional<std::string> oaid() const override { return ""; }
    std::optional<std::string> idfa() const override { return m_idfa; }
    std::optional<std::string> idfv() const override { return ""; }

    /// Opens no sheet; it keeps `completeDelegate` for the native side's report.
    static void Share(const std::string& subject, const std::string& content, const std::string& imagePath,
                      ShareCallback completeDelegate);
    static void InitLocalPush(PushCallback callback);
    // Local notifications are not scheduled on this platform.
    static void AddLocalPush(const std::string& /*identifier*/, const std::string& /*title*/,
                             const std::string& /*content*/, int /*delay*/) {}
    static void ClearBadgeNumber() {}
    static void RemoveAllPendingNotificationRequests() {}

    void OnNativeMessage(std::string_view method, const std::string& text) override;

private:
    void OnGetIDFA(const std::string& idfa);
    static void OnShareComplete(const std::string& type);
    static void OnShareCancel(const std::string& type);
    static void OnLocalNotification(const std::string& identifier);

    std::optional<std::string> m_idfa;
    platform::Action m_pending;
};

}  // namespace Torvane::SDK

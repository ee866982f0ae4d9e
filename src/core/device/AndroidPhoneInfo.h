#pragma once

#include "core/device/StoredIdentityPhoneInfo.h"

namespace Torvane::SDK {

class AndroidPhoneInfo final : public StoredIdentityPhoneInfo {
public:
    /// Asked of the device once, since every tracked event carries it and it holds until the device is reset.
    std::string androidId() const override;
    std::string country() const override { return NativeText("country"); }
    bool isIpad() const override { return NativeBool("isIpad"); }
    std::string getNetworkType() const override { return NativeText("getNetworkType"); }
    std::string getPhoneScreen() const override { return NativeText("getPhoneScreen"); }
    std::string getOperator() const override { return NativeText("getOperator"); }
    std::string getOsVersionCode() const override { return NativeText("getOsVersionCode"); }
    std::string getOsVersionName() const override { return NativeText("getOsVersionName"); }
    std::string getMac() const override { return NativeText("getMac"); }
    bool isVpn() const override { return NativeBool("checkvpn"); }
    bool isRoot() const override { return NativeBool("checkroot"); }
    bool isNetAgency() const override { return NativeBool("checkagency"); }
    std::string VersionCode() const override { return NativeText("VersionCode"); }

    bool getAppInstall(const std::string& pkgName) const override;
    void sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                  const std::vector<std::string>& ml) override;
    void ShowAppReview() override;

private:
    static std::string NativeText(const char* method);
    static bool NativeBool(const char* method);

    void RequestAdvertisingId() override;

    mutable std::string m_androidId;
};

}  // namespace Torvane::SDK

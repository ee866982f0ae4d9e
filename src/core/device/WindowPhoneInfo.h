#pragma once

#include "core/device/StoredIdentityPhoneInfo.h"

namespace Torvane::SDK {

/// The editor and desktop builds, which answer with sample values.
class WindowPhoneInfo final : public StoredIdentityPhoneInfo {
public:
    std::string country() const override { return "US"; }
    std::string getNetworkType() const override { return "wifi"; }
    std::string getPhoneScreen() const override { return "720P(720x1280)"; }
    std::string getOperator() const override { return "中国移动"; }
    std::string getOsVersionCode() const override { return "9"; }
    std::string getOsVersionName() const override { return "9.1.0"; }
    std::string getMac() const override { return "ac:dd:1d:a3"; }

private:
    void RequestAdvertisingId() override;
};

}  // namespace Torvane::SDK

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Signal.h"

namespace Torvane::SDK {

/// What one kind of platform knows of its device. `PhoneInfoWrapper` tells what the operations mean.
/// The answers given here are those of a platform that knows nothing.
class IPhoneInfo {
public:
    virtual ~IPhoneInfo() = default;

    virtual void ReadUnique(const std::string& s) = 0;
    virtual void GetUniqueId(platform::Action act) = 0;

    virtual std::string gaid() const { return {}; }
    virtual std::optional<std::string> oaid() const { return std::nullopt; }
    virtual std::string batid() const = 0;
    virtual std::string imei() const { return {}; }
    virtual std::string androidId() const { return {}; }
    virtual std::string pkgName() const;
    virtual std::string country() const { return {}; }
    virtual std::string brand() const { return {}; }
    virtual std::string deviceModel() const { return {}; }
    virtual std::string language() const { return {}; }
    virtual bool isIpad() const { return false; }
    virtual std::string getNetworkType() const { return {}; }
    virtual std::string getPhoneScreen() const { return {}; }
    virtual std::string getOperator() const { return {}; }
    virtual std::string getOsVersionCode() const { return {}; }
    virtual std::string getOsVersionName() const { return {}; }
    virtual bool getAppInstall(const std::string& /*pkgName*/) const { return false; }
    virtual std::string getMac() const { return {}; }
    virtual bool isVpn() const { return false; }
    virtual bool isRoot() const { return false; }
    virtual bool isNetAgency() const { return false; }
    virtual void Toast(const std::string& content, float time);
    virtual void ShowCenterToast(const std::string& content, float time);
    virtual std::string VersionCode() const { return {}; }
    virtual std::string VersionName() const { return {}; }
    virtual std::optional<std::string> idfa() const { return std::nullopt; }
    virtual std::optional<std::string> idfv() const { return std::nullopt; }
    virtual void sendMail(const std::string& /*mail*/, const std::string& /*subject*/, const std::string& /*content*/,
                          const std::vector<std::string>& /*ml*/) {}
    virtual void ShowAppReview() {}

    // An implementation's own copies; the SDK reads the wrapper's.
    std::string afInstaller;
    bool isChannelAgency = false;
    std::string afInfo;
};

}  // namespace Torvane::SDK

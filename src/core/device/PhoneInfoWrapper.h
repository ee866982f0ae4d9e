#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/login/AppsFlyerData.h"
#include "platform/base/Signal.h"

namespace Torvane::SDK {

/// The device as the SDK sees it, whatever the platform. On Android a fact whose native call fails throws.
class PhoneInfoWrapper {
public:
    // Identity.

    /// Runs `act` when the ids below are known: at once, or whenever the native side answers.
    static void GetUniqueId(platform::Action act);
    /// Takes the native side's answer: "GAID:" and the advertising id.
    static void ReadUnique(const std::string& s);
    /// The advertising id.
    static std::string gaid();
    /// The installation id, made once and kept for good.
    static std::string batid();
    static std::optional<std::string> oaid();
    static std::optional<std::string> idfa();
    static std::optional<std::string> idfv();
    static std::string imei();
    static std::string androidId();

    // The app and the device.

    static std::string pkgName();
    static std::string VersionCode();
    static std::string VersionName();
    static std::string country();
    static std::string brand();
    static std::string deviceModel();
    /// The language's English name, not its code.
    static std::string language();
    static bool isIpad();
    static std::string getNetworkType();
    static std::string getPhoneScreen();
    static std::string getOperator();
    static std::string getOsVersionCode();
    static std::string getOsVersionName();
    static std::string getMac();
    /// False also when the question fails.
    static bool getAppInstall(const std::string& pkgName);

    // Risk checks.

    static bool isVpn();
    static bool isRoot();
    static bool isNetAgency();

    // Attribution.

    /// Empty until one is stored. A change made through the reference stays in memory.
    static AppsFlyerData& afChannel();
    static void SetAfChannel(AppsFlyerData data);
    /// The attribution answer as it arrived.
    static const std::string& afInfo();
    static void SetAfInfo(std::string info);
    static const std::string& afInstaller();
    static void SetAfInstaller(std::string installer);
    static bool isChannelAgency();
    static void SetIsChannelAgency(bool agency);

    // What the player sees. Times are seconds.

    static void Toast(const std::string& content, float time);
    static void ShowCenterToast(const std::string& content, float time);
    /// `ml` are the addresses that get a copy.
    static void sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                         const std::vector<std::string>& ml = {});
    /// Opens the app's store page.
    static void ShowAppReview();
};

}  // namespace Torvane::SDK

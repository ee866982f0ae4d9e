#pragma once

#include <functional>

#include "core/login/LoginBackData.h"
#include "core/server/LoginRecords.h"
#include "frame/util/Singletion.h"

namespace Torvane::SDK {

struct WithdrawLimitData;

/// Signs the player in, once a launch: the device id, the user login, a wait for the attribution channel, then the
/// strategy login and the withdrawal tiers side by side. `LoginABServer` is raised when those last two are both in.
class SDKLogin : public Singletion<SDKLogin> {
public:
    using Callback = std::function<void(const LoginBackData&)>;
    /// The conversion data as JSON text, or an error.
    using ConversionCallback = std::function<void(const std::string& msg, const std::string& error)>;
    using AbCallback = std::function<void(const LoginABResponse&)>;

    /// From now on the bus event `EventTracker` reaches the tracker.
    SDKLogin();

    void InitAppsFlyer(const std::function<void(const std::string& devKey, const std::string& appId)>& act);
    ConversionCallback GetAppsFlyerCallBack();
    void AppsFlyerCallBack(const std::string& msg, const std::string& error);

    /// `act` is called once, however the chain ends.
    void DoInit(const std::string& devKey, Callback act);
    /// Fetches the tiers again as well.
    void FetchAb(const std::string& bizCodes, AbCallback act);
    void UploadUserInfo();

    /// Absent until the user login has succeeded.
    static const std::optional<LoginVRXResponseData>& VRXData();
    /// These three are empty until the strategy login has succeeded.
    static const std::vector<LoginABData>& GetABData();
    /// The entrance codes that the server forces on, and off.
    static const std::vector<std::string>& ForceDisplay();
    static const std::vector<std::string>& ForceHide();

private:
    void LoginUser();
    void OnUserLogin(const LoginVRXResponse& reply);
    void AwaitChannel();
    bool KeepConversionData(const std::string& json);
    void UploadPendingUserInfo();

    void LoginStrategy();
    void OnStrategy(const LoginABResponse& reply);
    void ApplySwitch(const ABDataFiled& field, LoginBackData& result);
    void OnTiers(bool success, const WithdrawLimitData& tiers);
    void Finish(const LoginBackData& result);

    Callback m_sdkAct;
    std::optional<LoginVRXResponseData> m_vrxData;
    std::vector<LoginABData> m_abData;
    std::vector<std::string> m_forceDisplay;
    std::vector<std::string> m_forceHide;
    bool m_userInfoPending = false;
    /// An inviter's code that came before the user login.
    std::string m_inviteCode;
    bool m_getWithdrawLimit = false;
};

}  // namespace Torvane::SDK

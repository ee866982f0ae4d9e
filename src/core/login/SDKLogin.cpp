#include "core/login/SDKLogin.h"

#include "core/device/PhoneInfoWrapper.h"
#include "core/login/LoginUserInfo.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerAdapter.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/UploadDataManager.h"
#include "frame/events/GameEventManager.h"
#include "frame/log/TvDebug.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/util/SDKMiniJson.h"
#include "platform/log/Log.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/DateTime.h"

namespace Torvane::SDK {
namespace {

using platform::Json;
using platform::PlatformKind;
using Phone = PhoneInfoWrapper;

constexpr char kUnknownChannel[] = "unknown";
constexpr char kInviteChannel[] = "af_app_invites";
constexpr float kAttributionSeconds = 60;
/// The entries named by "force_hide" or "force_display"; there are a few dozen at most.
constexpr std::size_t kMostForcedEntries = 100;

void Log(const std::string& message) {
    TvDebug::Log("SDKLogin->" + message, ColorType::SDKInit);
}

/// No attribution answer ever comes in the editor.
float AttributionWait() {
    return platform::TheEnvironment().kind == PlatformKind::Editor ? 0 : kAttributionSeconds;
}

bool IsChannelKnown() {
    const std::string& channel = Phone::afChannel().channel;
    return !channel.empty() && channel != kUnknownChannel;
}

void TrackFromBus(const GameEventArgs& args) {
    if (args.Size() == 0) return;
    std::vector<TrackValue> values;
    for (std::size_t i = 1; i < args.Size(); ++i) {
        values.push_back(args[i].IsAbsent() ? TrackValue() : TrackValue(args[i].Text()));
    }
    AppsFlyerEventTracker::TrackEvent(args[0].Text(), TrackArgs::Alternating(values));
}

std::string TimeZoneText() {
    const std::int64_t zone = platform::TheEnvironment().wallClock->ZoneMilliseconds();
    return "GMT" + platform::UtcOffsetText(static_cast<int>(zone / 1000));
}

SendLoginVRX UserLoginRequest() {
    return {.google_id = Phone::gaid(),
            .oaid = Phone::oaid(),
            .bid = Phone::batid(),
            .android_id = Phone::androidId(),
            .imei = Phone::imei(),
            .qudao = std::nullopt,
            .country = Phone::country(),
            .shiqu = TimeZoneText(),
            .idfa = Phone::idfa(),
            .idfv = Phone::idfv()};
}

Json StrategyExtensions(const std::optional<LoginVRXResponseData>& user) {
    namespace Key = Login::Extensions;
    Json extensions = user ? user->extensions : Json();
    if (!extensions.IsObject()) Log("vrxData.extensions is null");
    const bool android = platform::TheEnvironment().kind == PlatformKind::Android;
    extensions.Set(Key::vpn, Phone::isVpn());
    extensions.Set(Key::root, Phone::isRoot());
    extensions.Set(Key::agency, Phone::isChannelAgency());
    extensions.Set(Key::debug, false);
    extensions.Set(Key::white_list, android ? Json(Phone::gaid()) : platform::ToJson(Phone::idfa()));
    extensions.Set(Key::channel_sea, Phone::afChannel().channel);
    extensions.Set(Key::productversioncode, Phone::VersionCode());
    extensions.Set(Key::productversionname, Phone::VersionName());
    return extensions;
}

SendLoginAB StrategyRequest(const std::string& bizCodes, Json extensions) {
    return {.biz_codes = bizCodes,
            .google_id = Phone::gaid(),
            .android_id = Phone::androidId(),
            .oaid = Phone::oaid(),
            .imei = Phone::imei(),
            .idfa = Phone::idfa(),
            .idfv = Phone::idfv(),
            .pkg = Phone::pkgName(),
            .sdk_version_code = std::string(SDKConfigSetting::sdk_Version_Code),
            .product_version_name = Phone::VersionName(),
            .product_version_code = Phone::VersionCode(),
            .country = Phone::country(),
            .brand = Phone::brand(),
            .model = Phone::deviceModel(),
            .lang = Phone::language(),
            .extensions = std::move(extensions)};
}

void StoreAccount(const LoginVRXResponseData& user) {
    LoginUserInfo::SetLoginDateTime(user.now);
    LoginUserInfo::SetCurrency(LoginUserInfo::getCurrency(user.currency));
    for (const UserAccount& account : user.zhanghuyue) {
        const eCurrency currency = account.zichanleixing == AssetType::kCoinCash
                                       ? eCurrency::GOLD_CASH
                                       : LoginUserInfo::getCurrency(account.currency);
        LoginUserInfo::SetAccount(currency, platform::Widen(account.total));
    }
    LoginUserInfo::ServerTimeChange();
    LoginUserInfo::NoticeAccountChange();
}

LoginBackData SignedIn(const LoginVRXResponseData& user) {
    LoginBackData result;
    result.balance_coin = LoginUserInfo::GetAccount(eCurrency::GOLD);
    result.balance_cash = LoginUserInfo::GetAccount(LoginUserInfo::currency());
    result.serverTime = user.now;
    result.userId = user.uk;
    result.active_days = user.extensions[Login::Extensions::active_days].AsInt().value_or(0);
    result.register_days = user.extensions[Login::Extensions::register_days].AsInt().value_or(0);
    return result;
}

LoginBackData Failure(int code) {
    LoginBackData result;
    result.code = code;
    return result;
}

}  // namespace

SDKLogin::SDKLogin() {
    GameEventManager::AddEvent(eventType::EventTracker, &TrackFromBus);
}

void SDKLogin::InitAppsFlyer(const std::function<void(const std::string&, const std::string&)>& act) {
    LoginUserInfo::SetAFState(SDKState::Initing);
    Log("本地渠道:" + SDKMiniJson::Serialize(Phone::afChannel()));
    if (!IsChannelKnown()) {
        Phone::SetAfChannel({});
        Phone::afChannel().channel = kUnknownChannel;
    }
    const SDKConfigSetting& config = SDKConfigSetting::Required();
    platform::Call(act, config.afDevKey, config.afAppId);
}

SDKLogin::ConversionCallback SDKLogin::GetAppsFlyerCallBack() {
    return [this](const std::string& msg, const std::string& error) { AppsFlyerCallBack(msg, error); };
}

void SDKLogin::AppsFlyerCallBack(const std::string& msg, const std::string& error) {
    if (!msg.empty()) {
        if (!KeepConversionData(msg)) return;
    } else if (!error.empty()) {
        LoginUserInfo::SetAFState(SDKState::Failed);
        AppsFlyerData unknown;
        unknown.channel = kUnknownChannel;
        Phone::SetAfChannel(std::move(unknown));
        platform::Log::Error("获取af失败:" + error);
        return;
    }
    TvDebug::Log("获取渠道:" + Phone::afChannel().channel, ColorType::SDKInit);
    if (LoginUserInfo::ABState() == SDKState::None && LoginUserInfo::VRXState() == SDKState::Success) LoginStrategy();
    UploadPendingUserInfo();
}

bool SDKLogin::KeepConversionData(const std::string& json) {
    Phone::SetAfInfo(json);
    std::optional<AppsFlyerData> data = SDKMiniJson::Deserialize<AppsFlyerData>(json);
    if (!data) return false;
    data->channel = data->media_source.empty() ? data->af_status : data->media_source;
    if (data->channel == kInviteChannel) {
        if (m_vrxData) {
            ServerNet::BindInviteCode(data->inviteCode);
        } else {
            m_inviteCode = data->inviteCode;
        }
    }
    Phone::SetAfChannel(std::move(*data));
    LoginUserInfo::SetAFState(SDKState::Success);
    return true;
}

void SDKLogin::DoInit(const std::string&, Callback act) {
    const SDKConfigSetting* config = SDKConfigSetting::Instance();
    Log("初始化SDK: ServerUrl=" + (config ? config->serverUrl : ""));
    if (!config || config->appKey.empty() || config->appSecret.empty()) {
        platform::Call(act, Failure(LoginBackData::kNotConfigured));
        Log("配置缺失,请仔细检查配置");
        return;
    }
    LoginUserInfo::SetSDKState(SDKState::Initing);
    Log("开始获取手机唯一标识符");
    m_sdkAct = std::move(act);
    Phone::GetUniqueId([this] { LoginUser(); });
}

void SDKLogin::LoginUser() {
    m_userInfoPending = true;
    Wait(AttributionWait(), [this] { UploadPendingUserInfo(); });

    const SendLoginVRX request = UserLoginRequest();
    Log("登录VRX:" + SDKMiniJson::Serialize(request));
    LoginUserInfo::SetVRXState(SDKState::Initing);
    ServerNet::LoginToVRX(request, [this](const LoginVRXResponse& reply) { OnUserLogin(reply); });
}

void SDKLogin::OnUserLogin(const LoginVRXResponse& reply) {
    if (reply.code != 0 || !reply.data) {
        Log("VRX登录失败:没有返回数据");
        LoginUserInfo::SetVRXState(SDKState::Failed);
        Finish(Failure(LoginBackData::kFailed));
        return;
    }
    Log("VRX登录成功");
    LoginUserInfo::SetVRXState(SDKState::Success);
    m_vrxData = reply.data;
    // A listener that fails must not leave the host waiting for the end of the chain.
    platform::Guard([this] { StoreAccount(*m_vrxData); });
    AwaitChannel();

    if (!m_inviteCode.empty()) ServerNet::BindInviteCode(m_inviteCode);
    const std::string& oneLinkID = SDKConfigSetting::Required().oneLinkID;
    if (!oneLinkID.empty()) AppsFlyerAdapter::GenerateInviteLink(oneLinkID, m_vrxData->yaoqinma, nullptr);
}

void SDKLogin::AwaitChannel() {
    if (IsChannelKnown()) return LoginStrategy();
    // An attribution answer that is in already, and named no channel, will not be followed by another.
    const float seconds = LoginUserInfo::AFState() == SDKState::Success ? 0 : AttributionWait();
    Wait(seconds, [this] {
        if (LoginUserInfo::ABState() != SDKState::None) return;
        Phone::afChannel().channel = kUnknownChannel;
        LoginStrategy();
    });
}

void SDKLogin::UploadPendingUserInfo() {
    if (m_userInfoPending) UploadUserInfo();
}

void SDKLogin::UploadUserInfo() {
    m_userInfoPending = false;
    UploadDataManager::Inst().UploadUserInfo("");
}

void SDKLogin::LoginStrategy() {
    const std::string channel = platform::ToLower(Phone::afChannel().channel);
    const bool fromChannel = channel != kUnknownChannel && channel != "organic";
    AppsFlyerEventTracker::Track(eventGameTrack::user_is_channel, {{"state", fromChannel ? 1 : 0}});
    LoginUserInfo::SetABState(SDKState::Initing);
    FetchAb("", [this](const LoginABResponse& reply) { OnStrategy(reply); });
}

void SDKLogin::FetchAb(const std::string& bizCodes, AbCallback act) {
    const SendLoginAB request = StrategyRequest(bizCodes, StrategyExtensions(m_vrxData));
    Log("登录AB:" + SDKMiniJson::Serialize(request));
    ServerNet::LoginToAB(request, std::move(act));
    ServerNet::FetchAllWithdrawLimit([this](bool success, const WithdrawLimitData& tiers) { OnTiers(success, tiers); },
                                     false);
}

void SDKLogin::OnStrategy(const LoginABResponse& reply) {
    const SDKState outcome = reply.code == 0 && reply.data ? SDKState::Success : SDKState::Failed;
    LoginUserInfo::SetABState(outcome);
    LoginUserInfo::SetSDKState(outcome);
    if (outcome == SDKState::Failed) {
        Log("AB登录失败:" + reply.msg);
        Finish(Failure(LoginBackData::kFailed));
        return;
    }
    m_abData = *reply.data;
    LoginBackData result = SignedIn(m_vrxData.value_or(LoginVRXResponseData()));
    for (const LoginABData& group : m_abData) {
        for (const ABDataFiled& field : group.fields) ApplySwitch(field, result);
    }
    LoginUserInfo::SetIdentity(result.identity == 1);
    Finish(result);
    if (m_getWithdrawLimit) LoginUserInfo::LoginABServerSuc();
}

void SDKLogin::ApplySwitch(const ABDataFiled& field, LoginBackData& result) {
    if (field.fvalue.empty()) return;
    if (field.fkey == "RewardModel" && field.fvalue == "1") result.identity = 1;
    if (field.fkey == "force_hide") {
        m_forceHide = platform::SplitServerList(field.fvalue, ',', kMostForcedEntries, "force_hide");
    }
    if (field.fkey == "force_display") {
        m_forceDisplay = platform::SplitServerList(field.fvalue, ',', kMostForcedEntries, "force_display");
    }
}

void SDKLogin::OnTiers(bool success, const WithdrawLimitData& tiers) {
    m_getWithdrawLimit = true;
    if (success) platform::Guard([&] { LoginUserInfo::SetWithdrawDatas(tiers); });
    if (LoginUserInfo::ABState() == SDKState::Success) LoginUserInfo::LoginABServerSuc();
}

void SDKLogin::Finish(const LoginBackData& result) {
    platform::Guard([&] { platform::Call(m_sdkAct, result); });
}

const std::optional<LoginVRXResponseData>& SDKLogin::VRXData() {
    return Inst().m_vrxData;
}

const std::vector<LoginABData>& SDKLogin::GetABData() {
    return Inst().m_abData;
}

const std::vector<std::string>& SDKLogin::ForceDisplay() {
    return Inst().m_forceDisplay;
}

const std::vector<std::string>& SDKLogin::ForceHide() {
    return Inst().m_forceHide;
}

}  // namespace Torvane::SDK

#include "core/facade/TvSDK.h"

#include <cmath>

#include "core/ads/AdAdapter.h"
#include "core/device/IOSPhoneInfo.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/library/TvLib.h"
#include "core/login/LoginUserInfo.h"
#include "core/login/SDKLogin.h"
#include "core/server/AccountRecords.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerAdapter.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/audio/TvAudio.h"
#include "frame/events/GameEventManager.h"
#include "frame/log/NXDebug.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/settings/TvDebugColorConfig.h"
#include "frame/view/BaseView.h"
#include "frame/view/Global.h"
#include "platform/log/Log.h"
#include "platform/scene/Canvas.h"

namespace Torvane::SDK::TvSDK {

using platform::Action;
using platform::Call;

void ShowToast(const std::string& content, float duration) {
    TvLib::Instance().ShowToastView(content, duration);
}

bool IsOrganic() {
    return TvLib::Instance().IsOrganic();
}

void Torvane::Init(std::function<void(const LoginBackData&)> act) {
    const bool isDebug = TvDebugColorConfig::Instance()->isDebug;
    NXDebug::SetEnableLog(isDebug);
    platform::Log::SetErrorsOnly(!isDebug);

    // Without the settings the sign-in itself tells the host that it is not configured.
    const SDKConfigSetting* settings = SDKConfigSetting::Instance();
    SDKLogin::Inst().DoInit(settings ? settings->afDevKey : "", std::move(act));
    if (settings) AdAdapter::Init();
}

void Torvane::SetAccountChangeBack(platform::Handler<double, double> act) {
    // Ends with the owner of `act`, so that the bus lets go of it when a view that asked has closed.
    GameEventManager::AddEvent(eventType::AccountChange, {act.GetLife(), [act] {
                                                              act(LoginUserInfo::GetAccount(eCurrency::GOLD),
                                                                  LoginUserInfo::GetAccount(LoginUserInfo::currency()));
                                                          }});
}

bool Torvane::Identy() {
    return LoginUserInfo::Identity();
}

void Ads::ShowVideo(const DataSourcePtr& dataSource, Action succeed, AdFailed failed, Action reward,
                    Action closedEarly) {
    AdAdapter::ShowVideo(dataSource, std::move(succeed), std::move(failed), std::move(reward), /*showToast=*/true,
                         std::move(closedEarly));
}

void Ads::ShowVideo(const std::string& adSceneId, Action succeed, AdFailed failed, Action reward, Action closedEarly) {
    TvLib::Instance().ShowVideo(adSceneId, std::move(succeed), std::move(failed), std::move(reward),
                                std::move(closedEarly));
}

void Ads::LoadInterstitial(const Action&, const Action& failed) {
    Call(failed);
}

void Ads::ShowInterstitial(const DataSourcePtr& dataSource, Action succeed, AdFailed failed) {
    AdAdapter::ShowInterstitial(dataSource, std::move(succeed), std::move(failed));
}

void Ads::ShowInterstitial(const std::string& adSceneId, Action succeed, AdFailed failed) {
    TvLib::Instance().ShowInterstitial(adSceneId, std::move(succeed), std::move(failed));
}

void Ads::AdsStatusChange(AdStateListener changed) {
    AdAdapter::RegistAdsEvent(std::move(changed));
}

bool Ads::GetAdsPlayingState() {
    return AdAdapter::GetAdsPlayingState();
}

bool Ads::GetVideoIfReady() {
    return TvLib::Instance().IsVideoAvailable();
}

bool Ads::GetInterstitialIfReady() {
    return TvLib::Instance().IsInterstitialAvailable();
}

void Audio::Mude() {
    TvAudio::Ins().Mute();
}

void Audio::UnMute() {
    TvAudio::Ins().UnMute();
}

void EventTrack::TrackEvent(const std::string& eventName, const TrackArgs& eventMap) {
    AppsFlyerEventTracker::Track(eventName, eventMap);
}

void EventTrack::TrackKeyEvent(const std::string& eventName, const TrackArgs& eventMap) {
    AppsFlyerEventTracker::TrackAsKeyEvent(eventName, eventMap);
}

void EventTrack::AppsFlyerTack(const std::string& eventName, const TrackArgs& eventMap) {
    AppsFlyerAdapter::Track(eventName, eventMap.Map());
}

void GameNet::FetchGameConfig(const std::string& bizCodes, TvFetchConfigComplete completeAction) {
    TvLib::Instance().FetchGameConfig(bizCodes, std::move(completeAction));
}

void GameNet::Fetch(const std::string& gameCode, TvFetchGameComplete fetchGameComplete) {
    TvLib::Instance().FetchGame(gameCode, std::move(fetchGameComplete));
}

void GameNet::Settle(const std::string& gameCode, TvSettleGameComplete settleGameComplete,
                     const std::optional<EventMap>& extendDict, bool notification) {
    TvLib::Instance().SettleGame(gameCode, std::move(settleGameComplete), extendDict, notification);
}

void GameNet::Double(const std::string& gameCode, TvSettleGameComplete settleGameComplete) {
    TvLib::Instance().DoubleGame(gameCode, std::move(settleGameComplete));
}

void GameNet::CustomzieSettle(const std::string& gameCode, TvCustomSettleGameComplete settleGameComplete) {
    TvLib::Instance().CustomSettleGame(gameCode, std::move(settleGameComplete));
}

void VrxNet::FetchMicroTXHistory(int type, TvFetchMicroTXHistoryComplete complete) {
    TvLib::Instance().FetchSmallWithdrawHistory(type, std::move(complete));
}

void Prop::RegisterAward(platform::Handler<int, int> Reawrd) {
    GameEventManager::AddEvent(eventType::LUCKY_SLOT, [Reawrd](const GameEventArgs& args) {
        const std::optional<int> id = platform::Json(args[0].Text()).AsInt();
        const std::optional<int> count = platform::Json(args[1].Text()).AsInt();
        if (id && count) return Reawrd(*id, *count);
        platform::Log::Error(platform::Format("not a prop award: id {0}, count {1}", args[0].Text(), args[1].Text()));
    });
}

void View::SetTopView(platform::Node* view, ViewLayer layer) {
    auto* canvas = view->Get<platform::Canvas>();
    if (!canvas) return;
    canvas->SetOrder(GetTopView(layer));
    view->SetParentKeepingWorldPosition(Global::UIRoot());
}

int View::GetTopView(ViewLayer layer) {
    return SDK::View::BaseView::GetTopLayer(layer);
}

void Social::Share(const std::string& title, const std::string& content, const std::string& imagePath,
                   ResultCallback completeDelegate) {
    TvLib::Instance().Share(title, content, imagePath, std::move(completeDelegate));
}

void Social::Invite(const std::string& title, const std::string& content, ResultCallback completeDelegate) {
    TvLib::Instance().AppsFlyerFetchDefautInviteLink([=](const std::optional<std::string>& link) {
        if (!link || link->empty()) return Call(completeDelegate, false, "");
        Share(title, content + '\n' + *link, "", completeDelegate);
    });
}

void Customer::Send(const std::string& title, const std::string& content, const std::vector<std::string>& ml) {
    PhoneInfoWrapper::sendMail(SDKConfigSetting::Required().customerMail, title, content, ml);
}

void LocalPush::Init(std::function<void(const std::string&)> OnNotificationDelegate) {
    IOSPhoneInfo::InitLocalPush(std::move(OnNotificationDelegate));
}

void LocalPush::Add(const std::string& identifier, const std::string& title, const std::string& content, int delay) {
    IOSPhoneInfo::AddLocalPush(identifier, title, content, delay);
}

void LocalPush::RemoveAllPending() {
    IOSPhoneInfo::RemoveAllPendingNotificationRequests();
}

void LocalPush::ClearBadgeNumber() {
    IOSPhoneInfo::ClearBadgeNumber();
}

void Withdraw::AccountPay(eCurrency eCurrencyType, float value, FlagCallback act) {
    const AccountPayRequest debit{.currency = platform::NameOf(eCurrencyType), .total = -std::abs(value)};
    ServerNet::AccountPay(debit, [act = std::move(act)](const AccountPayResponse& reply) {
        const bool success = reply.code == MsgAckRoot::kSuccess;
        if (success && reply.data) {
            const eCurrency currency = LoginUserInfo::getCurrency(reply.data->currency);
            LoginUserInfo::SetAccount(currency, reply.data->total);
            LoginUserInfo::NoticeAccountChange(currency);
        }
        Call(act, success);
    });
}

void InviteTask::StatTask(const std::string& taskId) {
    TvLib::Instance().ReportInviteTask(taskId);
}

}  // namespace Torvane::SDK::TvSDK

/*
 * Joins the game to the reward SDK. Init hooks the SDK's callbacks to Events and starts the login,
 * whose success fills the Session slot before listeners hear of it. After that, Show opens reward
 * games through Features, the ad methods chain a video to an interstitial, and Increase books an
 * amount on the server and copies the resulting total into the local account.
 */
#include "game/adapter/SDKAdapter.h"

#include <cmath>

#include "core/ads/AdAdapter.h"
#include "core/datasource/BIDataSource.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/facade/TvSDK.h"
#include "core/login/LoginUserInfo.h"
#include "core/server/AccountRecords.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/events/GameEventManager.h"
#include "frame/util/GameUtils.h"
#include "frame/view/BaseView.h"
#include "game/adapter/Events.h"
#include "game/adapter/Features.h"
#include "game/adapter/RewardViewDelegate.h"
#include "game/adapter/SDKArchive.h"
#include "game/timers/TimeUtil.h"
#include "platform/runtime/Runtime.h"

namespace SDKWrapper {

using namespace Torvane::SDK;
using platform::Action;
using platform::Call;

namespace {

constexpr int kLoadingSeconds = 10;

/// The SDK's views that may stay open over a board in play.
constexpr std::string_view kUnobtrusiveViews[] = {"GameLoadingUI", "GameToastView", "BubbleGameView",
                                                  "FloatGameView", "CommentView",   "TvFragmentBubbleView"};

// One for the run, in a runtime slot; loginBackData stays empty until a login succeeds.
struct Session {
    bool signedIn = false;
    std::optional<LoginBackData> loginBackData;
};

void OnViewUpdate(const GameEventArgs& args) {
    const auto* views = args[0].Get<const View::BaseView::ViewTable*>();
    if (!views || !*views) return;
    // True when nothing but unobtrusive views is in the table, and so for an empty table as well.
    // Only names are compared: a hidden view still counts.
    Events::OnRewardViewUpdate(std::ranges::all_of(**views, [](const auto& view) {
        return std::ranges::find(kUnobtrusiveViews, view.first) != std::end(kUnobtrusiveViews);
    }));
}

void OnSignedIn(const LoginBackData& result) {
    auto& session = platform::Slot<Session>();
    session.loginBackData = result;
    TimeUtil::SetServerTime(result.serverTime);
    // The first call fixes the table for the run, and the login's switches are in place now.
    TvEntrance::Available();
    // Flag and event come last, so that a handler of onSignedIn finds the login data, the server
    // time and the entrances ready.
    session.signedIn = true;
    Events::OnSignedIn();
}

/// A task program's row of a spin game opens that game, as the game's own button on the board does. The ids are the
/// task programs' names for the three games.
void RegisterTaskGames() {
    constexpr std::pair<const char*, EntranceType> kTaskGames[] = {
        {"Wheel", EntranceType::Turntable}, {"Scratch", EntranceType::Scratcher}, {"Slots", EntranceType::Slot}};
    for (const auto& taskGame : kTaskGames) {
        // The entrance is captured by value because the action outlives this function's local
        // table.
        const Action play = [entrance = taskGame.second] { SDKAdapter::Show(entrance); };
        TvSDK::MDG::RegisterPlayAction(taskGame.first, play);
        TvSDK::Novice::RegisterPlayAction(taskGame.first, play);
    }
}

void OnAdState(bool playing) {
    Events::OnAdShow(playing);
    // Counts at the start of an ad only; the call at its end would otherwise count it twice.
    if (playing) SDKArchive::SetAdCount(platform::TruncateToInt(SDKArchive::AdCount() + 1.0));
}

}  // namespace

void SDKAdapter::Init(FlagCallback completed) {
    // Left over from a run that ended during a chest's game, it would close the games opened from their own buttons.
    SDKArchive::SetShowFromChest(false);

    // These are hooked up before Torvane::Init, so that whatever the login sets off already finds
    // its handlers.
    TvSDK::Torvane::SetAccountChangeBack(&Events::OnBalanceModified);
    TvSDK::Prop::RegisterAward(&Events::OnPropModified);
    GameEventManager::AddEvent(eventType::ViewUpdate, &OnViewUpdate);
    RegisterTaskGames();
    TvSDK::Torvane::Init([completed = std::move(completed)](const LoginBackData& result) {
        const bool success = result.code == LoginBackData::kSignedIn;
        // Runs before the caller's callback, which can therefore rely on SignedIn() and
        // loginBackData(). A failed login leaves the session as it was.
        if (success) OnSignedIn(result);
        Call(completed, success);
    });
    TvSDK::Ads::AdsStatusChange(&OnAdState);
}

bool SDKAdapter::SignedIn() {
    return platform::Slot<Session>().signedIn;
}

const std::optional<LoginBackData>& SDKAdapter::loginBackData() {
    return platform::Slot<Session>().loginBackData;
}

double SDKAdapter::GetCoin() {
    return LoginUserInfo::GetAccount(eCurrency::GOLD);
}

std::string SDKAdapter::GetCoinUnit() {
    return GameUtils::NumberToUnit(platform::NumberText(GetCoin()));
}

double SDKAdapter::GetCash() {
    // The account in the user's own currency, whereas GetCoin reads the GOLD one.
    return LoginUserInfo::GetAccount(LoginUserInfo::currency());
}

void SDKAdapter::Track(const std::string& eventName, const TrackArgs& eventMap) {
    AppsFlyerEventTracker::Track(eventName, eventMap);
}

void SDKAdapter::TrackAsKey(const std::string& eventName, const TrackArgs& eventMap) {
    AppsFlyerEventTracker::TrackAsKeyEvent(eventName, eventMap);
}

// Tries a video, then an interstitial, and gives up only when both fail. For the scene "shop" the
// second attempt runs as "shop_ins". The caller's failed is called only after that, together with
// a toast.
void SDKAdapter::ShowVideo(const std::string& adScene, Action succeed, AdFailed failed, Action reward,
                           Action closedEarly) {
    // An interstitial reports a single success, which here stands for both the video's success and
    // its reward. The two actions are copied, as the originals are moved into the video call
    // below.
    const Action earned = [succeed, reward] {
        Call(succeed);
        Call(reward);
    };
    const AdFailed noAdAtAll = [failed = std::move(failed)](const std::string& error) {
        PhoneInfoWrapper::Toast(platform::Translate(AdAdapter::kVideoFailedToast), AdAdapter::kVideoFailedToastSeconds);
        Call(failed, error);
    };
    // Captures by value, the scene's name included, since the video may fail long after this
    // method has returned.
    const AdFailed fallback = [=](const std::string&) { ShowInterstitial(adScene + "_ins", earned, noAdAtAll); };
    // The video's own toast is turned off because an interstitial may still follow; noAdAtAll
    // shows it at the end. An early close applies to the video alone.
    AdAdapter::ShowVideo(std::make_shared<BIDataSource>("", adScene), std::move(succeed), fallback, std::move(reward),
                         /*showToast=*/false, std::move(closedEarly));
}

void SDKAdapter::ShowInterstitial(const std::string& adScene, Action succeed, AdFailed failed) {
    TvSDK::Ads::ShowInterstitial(adScene, std::move(succeed), std::move(failed));
}

void SDKAdapter::Show(EntranceType entranceType, OnStatusChanged onStatusChanged) {
    // An entrance that is switched off is reported as showFailed, without a delegate being made.
    if (!TvEntrance::Available()[entranceType]) return Call(onStatusChanged, ViewStatus::showFailed);

    const auto& games = Features::Instance().show;
    const auto game = games.find(entranceType);
    if (game == games.end()) return;
    game->second(std::make_shared<RewardViewDelegate>(std::move(onStatusChanged)));
}

void SDKAdapter::DiscountSettle(const std::string& gameCode, TvSettleGameComplete settleGameComplete, float discount) {
    TvSDK::GameNet::Settle(gameCode, std::move(settleGameComplete), EventMap{{"discount", discount}},
                           /*notification=*/false);
}

void SDKAdapter::Increase(const std::string& eCurrencyType, float value, FlagCallback act, bool showLoading) {
    if (showLoading) GameEventManager::Dispatch(eventType::ShowLoading, {true, kLoadingSeconds});

    AccountPayRequest request;
    request.currency = eCurrencyType;
    // The sign is dropped: -5 and 5 both send 5.
    request.total = std::abs(value);
    ServerNet::AccountPay(request, [act = std::move(act)](const AccountPayResponse& reply) {
        const bool accepted = reply.code == MsgAckRoot::kSuccess;
        // A reply may be accepted and yet carry no data; the account then stays as it is, and act
        // still receives true.
        if (accepted && reply.data) {
            // The server's total replaces the local balance instead of being added to it, so the
            // two can't drift apart. It is stored before act runs, which can then read the new
            // balance.
            LoginUserInfo::SetAccount(LoginUserInfo::getCurrency(reply.data->currency), reply.data->total);
        }
        Call(act, accepted);
        GameEventManager::Dispatch(eventType::ShowLoading, {false});
    });
}

}  // namespace SDKWrapper

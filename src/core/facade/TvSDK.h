#pragma once

#include "core/ads/iAd.h"
#include "core/datasource/IDataSource.h"
#include "core/library/AchievementData.h"
#include "core/library/Callbacks.h"
#include "core/library/TvGameData.h"
#include "core/library/TvWithdrawData.h"
#include "core/login/LoginBackData.h"
#include "core/login/Vocabulary.h"
#include "core/tracking/TrackArgs.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/ViewLayer.h"
#include "platform/tween/Path.h"

namespace platform {
class Node;
}

/// The SDK as a host game sees it. It keeps no state, and every callback and delegate may be absent.
/// An entry that leads to a reward game or a cash-out screen is defined in the Entries.cpp of that feature.
namespace Torvane::SDK::TvSDK {

/// At the lower middle of the screen, for `duration` seconds.
void ShowToast(const std::string& content, float duration);
bool IsOrganic();

namespace Torvane {
/// Starts the sign-in, which ends in `act`, and the ads, which do not wait for it.
void Init(std::function<void(const LoginBackData&)> act);
/// Each call adds a listener. One that has an owner, as in `{this, &MyView::Redraw}`, ends with it.
void SetAccountChangeBack(platform::Handler<double /*coin*/, double /*cash*/> act);
/// Whether this is a rewarded user.
bool Identy();
}  // namespace Torvane

namespace Ads {
/// The callbacks are those of AdAdapter::ShowVideo. A failure also shows a toast.
void ShowVideo(const DataSourcePtr& dataSource, platform::Action succeed, AdFailed failed, platform::Action reward,
               platform::Action closedEarly = {});
void ShowVideo(const std::string& adSceneId, platform::Action succeed, AdFailed failed, platform::Action reward,
               platform::Action closedEarly = {});
/// Interstitials load by themselves, so this always fails at once.
void LoadInterstitial(const platform::Action& succeed, const platform::Action& failed);
/// `succeed` runs when the ad closes.
void ShowInterstitial(const DataSourcePtr& dataSource, platform::Action succeed, AdFailed failed);
void ShowInterstitial(const std::string& adSceneId, platform::Action succeed, AdFailed failed);
/// Replaces the one listener of the full-screen ads.
void AdsStatusChange(AdStateListener changed);
bool GetAdsPlayingState();
bool GetVideoIfReady();
bool GetInterstitialIfReady();
}  // namespace Ads

namespace Audio {
void Mude();
void UnMute();
}  // namespace Audio

/// The parameters are pairs, as in `{{"level", 3}}`, an EventMap, or nothing.
namespace EventTrack {
void TrackEvent(const std::string& eventName, const TrackArgs& eventMap = std::nullopt);
void TrackKeyEvent(const std::string& eventName, const TrackArgs& eventMap = std::nullopt);
/// To the attribution service alone.
void AppsFlyerTack(const std::string& eventName, const TrackArgs& eventMap = std::nullopt);
}  // namespace EventTrack

namespace GameNet {
void FetchGameConfig(const std::string& bizCodes, TvFetchConfigComplete completeAction);
void Fetch(const std::string& gameCode, TvFetchGameComplete fetchGameComplete);
/// The returned balances are always stored; `notification` also raises `AccountChange`.
void Settle(const std::string& gameCode, TvSettleGameComplete settleGameComplete,
            const std::optional<EventMap>& extendDict, bool notification);
void Double(const std::string& gameCode, TvSettleGameComplete settleGameComplete);
void CustomzieSettle(const std::string& gameCode, TvCustomSettleGameComplete settleGameComplete);
}  // namespace GameNet

namespace VrxNet {
void FetchMicroTXHistory(int type, TvFetchMicroTXHistoryComplete complete);
}  // namespace VrxNet

namespace Prop {
/// Each call adds a listener for the props that reward games award.
void RegisterAward(platform::Handler<int /*id*/, int /*count*/> Reawrd);
}  // namespace Prop

namespace View {
/// Lifts a node that has a canvas over the SDK's open views of that band.
void SetTopView(platform::Node* view, ViewLayer layer);
int GetTopView(ViewLayer layer);
}  // namespace View

namespace Social {
void Share(const std::string& title, const std::string& content, const std::string& imagePath,
           ResultCallback completeDelegate);
/// Shares `content` with the user's invite link on a line below it; fails when there is no link.
void Invite(const std::string& title, const std::string& content, ResultCallback completeDelegate);
}  // namespace Social

namespace Customer {
/// Opens a mail to customer service, with copies to `ml`.
void Send(const std::string& title, const std::string& content, const std::vector<std::string>& ml = {});
}  // namespace Customer

/// Notifications that an iPhone schedules by itself; no effect elsewhere.
namespace LocalPush {
void Init(std::function<void(const std::string& identifier)> OnNotificationDelegate);
void Add(const std::string& identifier, const std::string& title, const std::string& content, int delay);
void RemoveAllPending();
void ClearBadgeNumber();
}  // namespace LocalPush

/// Both fail with "B user" while the entrance `Other` is off.
namespace LevelGift {
using InfoCallback = std::function<void(bool success, const std::string& error, const GameLevel& gifts)>;
void FetchLevelGiftInfo(const std::string& gameCode, InfoCallback completeDelegate);
void FetchLevelGiftAward(const std::string& gameCode, int level, ResultCallback completeDelegate, bool showSettleView);
}  // namespace LevelGift

// The chests.

namespace BubbleGame {
/// `position` is in world units.
void Show(platform::Vec2 position, const DelegatePtr& viewImp);
/// `position` is a point of the screen.
void SetPosition(platform::Vec2 position);
void Remove();
}  // namespace BubbleGame

namespace FloatGame {
// These three hold from the next Show. The points are in world units.
void SetMoveTime(float time);
void SetMoveType(platform::PathType type);
void SetMovePath(std::vector<platform::Vec2> list);
void Show(const DelegatePtr& viewImp);
void Remove();
}  // namespace FloatGame

namespace PopGame {
void Show(const DelegatePtr& viewImp);
void Remove();
}  // namespace PopGame

namespace Pass {
void Show(const std::string& title, const DelegatePtr& viewImp);
void Remove();
}  // namespace Pass

/// Opens whichever game the server picks.
namespace Multiple {
void Show(const DelegatePtr& viewImp);
void Show(const std::string& gameCode, const DelegatePtr& viewImp);
void Remove();
}  // namespace Multiple

// The spin and scratch games.

namespace Scratch {
void Show(const DelegatePtr& viewImp);
void Remove();
}  // namespace Scratch

namespace Slot {
void Show(const DelegatePtr& viewImp);
/// `action` runs after each spin.
void RegisterActivityComplete(platform::Action action);
void Close();
}  // namespace Slot

namespace Turntable {
void Show(const DelegatePtr& viewImp);
void Close();
}  // namespace Turntable

namespace SignIn {
void Show(const DelegatePtr& viewImp);
/// Asks the server for today's state, unless all seven days are signed: then `act` hears true at once.
void RegeistSignInComplete(FlagCallback act);
void RegeistTodayFinish(platform::Action act);
/// As the server last told it.
bool HasSignInToday();
int HasSignInDays();
void Remove();
}  // namespace SignIn

namespace Achievement {
void Show(bool lasted, std::function<void(const AchievementBackData&)> act, const DelegatePtr& viewImp);
void GetRewardLevel(std::function<void(const AchievementConfig&)> act);
void Close();
}  // namespace Achievement

namespace Raffle {
void Show(const DelegatePtr& viewImp);
void Remove();
}  // namespace Raffle

// Cashing out, and the programs that lead to it.

/// A `type` is one of TvEnum.
namespace Withdraw {
void Show(int type);
void ShowMicro(int type, float amount, ResultCallback complete);
/// Takes `value` off the account, whatever its sign.
void AccountPay(eCurrency eCurrencyType, float value, FlagCallback act);
}  // namespace Withdraw

/// The puzzle pieces.
namespace Fragment {
void Show(const DelegatePtr& viewDelegare);
/// Whether the floating bubble appears by itself.
void SetAutoOpenState(bool state);
}  // namespace Fragment

namespace InviteTask {
void Show(const DelegatePtr& viewDelegare);
/// Reports a finished task.
void StatTask(const std::string& taskId);
}  // namespace InviteTask

/// The multi-day gift.
namespace MDG {
void show(const DelegatePtr& viewImp);
/// `cb` hears whether the program is available.
void AddMDGStateListener(FlagCallback cb);
void AddMDGDoneListener(platform::Action cb);
void SetAutoOpenState(bool state);
void TurnOff(const std::string& taskId);
void TurnOn(const std::string& taskId);
/// `act` is what the task's button does.
void RegisterPlayAction(const std::string& taskId, platform::Action act);
void UpdateProgress(const std::string& taskId, int value);
void Close();
}  // namespace MDG

/// The newcomer's first withdrawal.
namespace Novice {
void show(const DelegatePtr& viewImp);
/// Also opens the program if it is ready and not yet begun.
void AddStateListener(FlagCallback cb);
void AddDoneListener(platform::Action cb);
void SetAutoOpenState(bool state);
void TurnOff(const std::string& taskId);
void TurnOn(const std::string& taskId);
void RegisterPlayAction(const std::string& taskId, platform::Action act);
void UpdateProgress(const std::string& taskId, int value);
void Close();
}  // namespace Novice

}  // namespace Torvane::SDK::TvSDK

/*
 * Routes ad requests from the games to one adapter each for interstitials, rewarded videos and
 * banners. Init creates the adapters once, if the settings choose this network, and the other
 * methods look them up in a shared slot. A show packs the caller's callbacks and the source's ids
 * into an AdRequest and moves it to the adapter, which runs the callbacks later. Full-screen
 * requests pass through RequestVideo or RequestInterstitial, where a missing adapter becomes an
 * immediate failure.
 */
#include "core/ads/AdAdapter.h"

#include "core/ads/AdEventTracker.h"
#include "core/ads/AdSupport.h"
#include "core/ads/ISBannerAdapter.h"
#include "core/ads/ISInsAdapter.h"
#include "core/ads/ISVideoAdapter.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/settings/SDKConfigSetting.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

// An Object, so that it can serve as the owner of the impression subscription made in
// StartNetwork.
struct Adapters : Object {
    ISInsAdapter interstitial;
    ISVideoAdapter rewardVideo;
    ISBannerAdapter banner;
};

/// Empty before set-up, and for good when the settings choose another network.
std::optional<Adapters>& TheAdapters() {
    return Slot<std::optional<Adapters>>();
}

void StartNetwork(Adapters& owner, const std::string& appKey) {
    ads::Log("AdAdapter->Init");
    AdNetwork& network = TheAds();
    network.EnableClientCallbacks();
    network.CheckSetup();
    // Added before Start, so that an impression reported early on still has a listener. The
    // network's JSON is passed on unchanged as the event info.
    network.impression.Add(&owner, [](const std::string& json) {
        AppsFlyerEventTracker::TrackAsKeyEvent(eventGameTrack::is_arm_info, {{AdEventTracker::event_info, json}});
    });
    network.Start(appKey);
    network.LoadInterstitial();
}

std::string VideoPlacement(const IDataSource& source) {
    // Read at the moment of the request, so IsDoubled has to be set before the show is called.
    return source.IsDoubled ? source.GetDoubleVideoID() : source.GetVideoID();
}

void RequestVideo(AdRequest request) {
    // Without adapters the failure runs synchronously, inside the caller's own show call, and no
    // other callback of the request runs.
    if (!TheAdapters()) return Call(request.onFail, kNoAdsToShow);
    TheAdapters()->rewardVideo.Show(std::move(request));
}

void RequestInterstitial(AdRequest request) {
    if (!TheAdapters()) return Call(request.onFail, kNoAdsToShow);
    TheAdapters()->interstitial.Show(std::move(request));
}

}  // namespace

void AdAdapter::Init() {
    const SDKConfigSetting& config = SDKConfigSetting::Required();
    // A repeated Init changes nothing: emplacing again would destroy the adapters along with their
    // listeners and any request in progress.
    if (config.monetizationType != MonetizationType::IronSource || TheAdapters()) return;

    Adapters& adapters = TheAdapters().emplace();
    const PlatformKind kind = TheEnvironment().kind;
    // On other platforms, the editor among them, the adapters are still created and initialised
    // but the network is not started.
    if (kind == PlatformKind::Android || kind == PlatformKind::IPhone) StartNetwork(adapters, config.ironSourceAppKey);
    adapters.interstitial.Init();
    adapters.rewardVideo.Init();
    adapters.banner.Init();
}

void AdAdapter::ShowVideo(const DataSourcePtr& dataSource, Action succeed, AdFailed failed, Action reward,
                          bool showToast, Action closedEarly) {
    AdRequest request{.sceneId = VideoPlacement(*dataSource), .gameCode = dataSource->GetGameCode()};
    // Wraps the caller's failure callback so that the toast comes first. IsDoubled is left as it
    // was, so a retry asks for the same placement.
    request.onFail = [failed = std::move(failed), showToast](const std::string& error) {
        if (showToast) PhoneInfoWrapper::Toast(Translate(kVideoFailedToast), kVideoFailedToastSeconds);
        Call(failed, error);
    };
    // Keeps its own copy of the source pointer, as the reward may come long after this call has
    // returned. Tell contains an error thrown by either callback, so the other one and the reset
    // still run. The reset comes last, letting both callbacks see whether the reward was doubled.
    request.onReward = [succeed = std::move(succeed), reward = std::move(reward), dataSource] {
        ads::Tell(succeed);
        ads::Tell(reward);
        dataSource->IsDoubled = false;
    };
    request.onClosedEarly = std::move(closedEarly);
    RequestVideo(std::move(request));
}

void AdAdapter::ShowRewardedVideo(const DataSourcePtr& dataSource, Action onShow, AdFailed onFail, Action onClose,
                                  Action onReward, Action closedEarly) {
    // No game code is set, and the callbacks are handed over unwrapped: there is no toast, and
    // closing is reported through onHide separately from the reward.
    RequestVideo({.sceneId = VideoPlacement(*dataSource),
                  .onShow = std::move(onShow),
                  .onFail = std::move(onFail),
                  .onHide = std::move(onClose),
                  .onReward = std::move(onReward),
                  .onClosedEarly = std::move(closedEarly)});
}

void AdAdapter::ShowInterstitial(const DataSourcePtr& dataSource, Action succeed, AdFailed failed) {
    // Success is tied to onHide, so a caller that resumes its game in it does so after the ad has
    // left the screen.
    RequestInterstitial({.sceneId = dataSource->GetInsID(),
                         .gameCode = dataSource->GetGameCode(),
                         .onFail = std::move(failed),
                         .onHide = std::move(succeed)});
}

void AdAdapter::ShowInterstitial(const DataSourcePtr& dataSource, Action onShow, AdFailed onFail, Action onClose) {
    RequestInterstitial({.sceneId = dataSource->GetInsID(),
                         .onShow = std::move(onShow),
                         .onFail = std::move(onFail),
                         .onHide = std::move(onClose)});
}

void AdAdapter::ShowBanner(const DataSourcePtr& dataSource, Action successed, AdFailed failed) {
    ads::Log("AdAdapter->ShowBanner");
    if (!TheAdapters()) return;
    TheAdapters()->banner.Show({.sceneId = dataSource ? dataSource->GetBannerID() : "",
                                .gameCode = dataSource ? dataSource->GetGameCode() : "",
                                .onFail = std::move(failed),
                                .onHide = std::move(successed)});
}

void AdAdapter::HideBanner() {
    ads::Log("AdAdapter->HideBanner");
    if (TheAdapters()) TheAdapters()->banner.Hide();
}

void AdAdapter::DestroyBanner() {
    ads::Log("AdAdapter->DestroyBanner");
    if (TheAdapters()) TheAdapters()->banner.Destroy();
}

bool AdAdapter::bannerPlaying() {
    return TheAdapters() && TheAdapters()->banner.IsPlaying();
}

void AdAdapter::RegistBannerState(AdStateListener act) {
    if (TheAdapters()) TheAdapters()->banner.AddStateListener(std::move(act));
}

void AdAdapter::RegistAdsEvent(AdStateListener changed) {
    if (!TheAdapters()) return;
    // Copied here because the next line moves the original away. The one listener then hears both
    // formats and is not told which of them changed.
    TheAdapters()->interstitial.AddStateListener(changed);
    TheAdapters()->rewardVideo.AddStateListener(std::move(changed));
}

bool AdAdapter::GetAdsPlayingState() {
    const auto& adapters = TheAdapters();
    // The banner is left out, since it does not take over the screen; bannerPlaying answers for
    // it.
    return adapters && (adapters->interstitial.IsPlaying() || adapters->rewardVideo.IsPlaying());
}

bool AdAdapter::CheckBackFromAndroidActivity() {
    // Asking clears the flag, and the second adapter is asked only if the first says no. With both
    // flags set, two calls return true and the third returns false.
    auto& adapters = TheAdapters();
    return adapters &&
           (adapters->interstitial.IsBackFromAndroidActivity() || adapters->rewardVideo.IsBackFromAndroidActivity());
}

bool AdAdapter::IsRewardedVideoAvailable() {
    return TheAdapters() && TheAdapters()->rewardVideo.IsAvailable();
}

bool AdAdapter::IsInterstitialReady() {
    return TheAdapters() && TheAdapters()->interstitial.IsAvailable();
}

}  // namespace Torvane::SDK

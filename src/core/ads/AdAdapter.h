#pragma once

#include "core/ads/iAd.h"
#include "core/datasource/IDataSource.h"

namespace Torvane::SDK {

/// The way to all ads. Until `Init` has made the adapters, shows fail and questions are answered with false.
/// Every callback may be absent, and may run after the view that gave it has gone: `Bind` what draws.
class AdAdapter {
public:
    static constexpr const char* kVideoFailedToast = "Loading video failed,please try again later!";
    static constexpr float kVideoFailedToastSeconds = 2;

    static void Init();

    /// When the video has paid and closed, runs `succeed`, then `reward`, and clears the source's `IsDoubled`.
    /// A video closed before its reward neither pays nor fails: about a second later `closedEarly` runs, so that a
    /// screen can unlock its buttons. Should the reward arrive even after that, it still pays, once.
    static void ShowVideo(const DataSourcePtr& dataSource, platform::Action succeed, AdFailed failed,
                          platform::Action reward, bool showToast, platform::Action closedEarly = {});
    /// `succeed` runs when the ad closes.
    static void ShowInterstitial(const DataSourcePtr& dataSource, platform::Action succeed, AdFailed failed);

    // These two count for no game's statistics, and leave `IsDoubled` alone.
    static void ShowInterstitial(const DataSourcePtr& dataSource, platform::Action onShow, AdFailed onFail,
                                 platform::Action onClose);
    static void ShowRewardedVideo(const DataSourcePtr& dataSource, platform::Action onShow, AdFailed onFail,
                                  platform::Action onClose, platform::Action onReward,
                                  platform::Action closedEarly = {});

    /// `successed` runs whenever the banner is hidden. The source may be null.
    static void ShowBanner(const DataSourcePtr& dataSource, platform::Action successed = {}, AdFailed failed = {});
    static void HideBanner();
    static void DestroyBanner();
    /// Whether the banner is wanted on screen, loaded or not.
    static bool bannerPlaying();

    /// Replaces the banner's one listener.
    static void RegistBannerState(AdStateListener act);
    /// Replaces the one listener of the full-screen ads. Has no effect before `Init`.
    static void RegistAdsEvent(AdStateListener changed);

    static bool GetAdsPlayingState();
    /// True once for each format that took over the screen; whoever asks first gets that answer.
    static bool CheckBackFromAndroidActivity();
    static bool IsRewardedVideoAvailable();
    static bool IsInterstitialReady();
};

class TvBannerWrapper {
public:
    static void RemoveBanner() { AdAdapter::HideBanner(); }
};

}  // namespace Torvane::SDK

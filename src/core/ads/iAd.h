#pragma once

#include <functional>
#include <string>

#include "platform/base/Signal.h"

namespace Torvane::SDK {

using AdFailed = std::function<void(const std::string& error)>;
/// Hears true when an ad starts showing and false when it ends.
using AdStateListener = std::function<void(bool showing)>;

inline constexpr char kNoAdsToShow[] = "No ads to show.";

/// One wish for an ad. Whatever is not needed stays empty.
struct AdRequest {
    /// The placement. It goes into the tracked events only.
    std::string sceneId;
    /// The game whose statistics count the ad.
    std::string gameCode;
    platform::Action onShow;
    AdFailed onFail;
    platform::Action onHide;
    /// Videos only: once, when the video has both paid and closed.
    platform::Action onReward;
    /// Videos only: the video closed, and a short grace brought no reward.
    platform::Action onClosedEarly;
};

/// The adapter of one ad format.
class iAd {
public:
    virtual ~iAd() = default;

    /// Subscribes to the ad network's events.
    virtual void Init() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsPlaying() const = 0;
    /// Replaces the one listener.
    virtual void AddStateListener(AdStateListener action) = 0;
    /// Whether an ad took over the screen since the last time this was asked.
    virtual bool IsBackFromAndroidActivity() = 0;
};

// A request replaces the one before it, also as the hearer of an ad that is still showing.

class iInterstitialAd : public virtual iAd {
public:
    virtual void Show(AdRequest request) = 0;
};

class iRewarVideoAd : public virtual iAd {
public:
    virtual void Show(AdRequest request) = 0;
};

class iBannerAds : public virtual iAd {
public:
    virtual void Show(AdRequest request) = 0;
    /// Keeps the banner loaded for the next `Show`.
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Torvane::SDK

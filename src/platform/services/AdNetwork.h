#pragma once

#include <string>

#include "platform/base/Signal.h"

namespace platform {

struct AdError {
    int code = 0;
    std::string description;

    std::string Text() const { return std::to_string(code) + " : " + description; }
};

/// Full-screen ads and a banner. Events arrive within a later frame, never inside the call that caused them.
class AdNetwork {
public:
    struct InterstitialEvents {
        Signal<> ready;
        Signal<const AdError&> loadFailed;
        Signal<> showSucceeded;
        Signal<const AdError&> showFailed;
        Signal<> opened;
        Signal<> clicked;
        Signal<> closed;
    };

    /// `rewarded` and `closed` may come in either order.
    struct VideoEvents {
        Signal<bool> availabilityChanged;
        Signal<const AdError&> showFailed;
        Signal<> opened;
        Signal<> started;
        Signal<> clicked;
        Signal<> ended;
        Signal<> rewarded;
        Signal<> closed;
    };

    struct BannerEvents {
        Signal<> loaded;
        Signal<const AdError&> loadFailed;
        Signal<> clicked;
        Signal<> screenPresented;
        Signal<> screenDismissed;
        Signal<> leftApplication;
    };

    virtual ~AdNetwork() = default;

    /// Rewards are reported to the app, and not to a server alone.
    virtual void EnableClientCallbacks() = 0;
    virtual void CheckSetup() = 0;
    virtual void Start(const std::string& appKey) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool HasInterstitial() const = 0;
    virtual void ShowInterstitial() = 0;

    /// The network keeps videos loaded by itself.
    virtual bool HasVideo() const = 0;
    virtual void ShowVideo() = 0;

    /// At the bottom of the screen, in the size that the network picks. It shows as soon as it has loaded.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    /// The network may outlive a run, so give every handler an owner.
    InterstitialEvents interstitial;
    VideoEvents video;
    BannerEvents banner;
    /// An ad was seen; the argument is all that the network knows of it, as JSON text.
    Signal<const std::string&> impression;
};

}  // namespace platform

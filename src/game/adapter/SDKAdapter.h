#pragma once

#include <optional>
#include <string>

#include "core/ads/iAd.h"
#include "core/entrance/TvEntrance.h"
#include "core/library/Callbacks.h"
#include "core/library/TvGameData.h"
#include "core/login/LoginBackData.h"
#include "core/tracking/TrackArgs.h"
#include "game/adapter/ViewStatus.h"

namespace SDKWrapper {

using EntranceType = Torvane::SDK::TvEntrance::EntranceType;

/// The game's one way to the SDK. Every callback may be absent, and may run after the view that gave it has gone.
class SDKAdapter {
public:
    /// Once a run. `completed` hears whether the sign-in succeeded.
    static void Init(Torvane::SDK::FlagCallback completed);
    static bool SignedIn();
    /// The last successful sign-in.
    static const std::optional<Torvane::SDK::LoginBackData>& loginBackData();

    static double GetCoin();
    /// Abbreviated: "1.5K".
    static std::string GetCoinUnit();
    /// Converted for display.
    static double GetCash();

    static void Track(const std::string& eventName, const Torvane::SDK::TrackArgs& eventMap = std::nullopt);
    static void TrackAsKey(const std::string& eventName, const Torvane::SDK::TrackArgs& eventMap = std::nullopt);

    /// A rewarded video, or an interstitial in its place. Earning the reward runs `succeed`, then `reward`; `failed`
    /// runs, after a toast, when neither could play; `closedEarly` when the video was closed before it paid.
    static void ShowVideo(const std::string& adScene, platform::Action succeed, Torvane::SDK::AdFailed failed,
                          platform::Action reward, platform::Action closedEarly = {});
    /// `succeed` runs when it closes.
    static void ShowInterstitial(const std::string& adScene, platform::Action succeed = {},
                                 Torvane::SDK::AdFailed failed = {});

    /// Opens the wheel, scratch card, slot machine, sign-in calendar or puzzle pieces. An entrance that is off
    /// reports `showFailed`; any other that is on opens nothing and reports nothing.
    static void Show(EntranceType entranceType, OnStatusChanged onStatusChanged = {});

    static void DiscountSettle(const std::string& gameCode, Torvane::SDK::TvSettleGameComplete settleGameComplete,
                               float discount);
    /// Credits `value`, in the server's units and whatever its sign. The new balance is stored but not announced.
    static void Increase(const std::string& eCurrencyType, float value, Torvane::SDK::FlagCallback act,
                         bool showLoading);
};

}  // namespace SDKWrapper

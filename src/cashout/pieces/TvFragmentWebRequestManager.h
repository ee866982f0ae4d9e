#pragma once

#include "cashout/pieces/TvFragmentActiveModel.h"
#include "core/login/RewardData.h"
#include "core/tracking/TrackArgs.h"
#include "frame/util/Singletion.h"

namespace Torvane::SDK {

enum class eSDKRewardVideoResult { Reward, Fail, Hide };

/// The puzzle-piece activity's way to the server and to the ads. Every callback may be absent.
class TvFragmentWebRequestManager : public Singletion<TvFragmentWebRequestManager> {
public:
    static constexpr char gameCode[] = "pieces";
    static constexpr char kVideoPlacement[] = "game_reward";
    static constexpr char kSettleFailedToast[] = "network error";

    /// There exactly when the call succeeded.
    using State = std::optional<TvFragmentActiveModel>;
    using FetchCallback = std::function<void(bool success, const State&)>;
    using SettleCallback = std::function<void(bool success, const std::string& error, const State&)>;
    using d_RewardVideoCallback = std::function<void(eSDKRewardVideoResult, const std::string& placement)>;

    // The bare calls. None stores the state; a fetch stores the popup's schedule.
    static void FetchInfo(FetchCallback completion, bool showLoading);
    static void SettleBubble(const std::string& rewardId, SettleCallback completion, bool showLoading);
    static void SettleWheel(SettleCallback completion);

    // These store the state, and a settle starts its module's cooldown.
    static void Fragment(std::function<void(bool success)> completion, bool showLoading);
    static void SettleBubble(const std::string& id, platform::Action success, platform::Action failure);
    void SettleWheel(std::function<void(const WinData&)> completion, platform::Action failure);

    // A video, unless the module's plays are used up or it cools down. One that is closed early is a failure, which
    // `success` still follows should the reward come late.
    void ShowAdBubble(const std::string& placement, platform::Action success, platform::Action failure);
    void ShowADSpin(const std::string& placement, platform::Action success, platform::Action failure);
    static void RewardVideo(const std::string& placement, d_RewardVideoCallback callback);

    /// Starts the bubbles' cooldown.
    void RefreshWaitTime();

    /// Whether the player may open the activity at all; logs a refusal.
    static bool CheckEntrance();
    /// Whether the campaign, as the screens show it, takes a tap; tells the player why not.
    static bool CheckCampaign();

    static void ShowBanner();
    static void ShowToast(const std::string& text);
    static void Track(const std::string& eventName, const TrackArgs& map = std::nullopt);
    static void ContactService(const std::string& title, const std::string& content);

private:
    void CoolDown(bool& cooling, int seconds);

    // Set while the module cools down.
    bool m_isBubble = false;
    bool m_isSpin = false;
};

}  // namespace Torvane::SDK

#pragma once

#include "core/ads/FullScreenAdapter.h"
#include "platform/runtime/Scheduler.h"

namespace Torvane::SDK {

/// Rewarded videos. One pays once, after `onHide`, when it has both closed and been rewarded, in either order.
class ISVideoAdapter final : public FullScreenAdapter, public iRewarVideoAd {
public:
    /// How long after the close a reward is still expected.
    static constexpr double kRewardGraceSeconds = 1;

    ISVideoAdapter() : FullScreenAdapter(adType::rewardedVideo, "激励视频打开失败") {}

    void Init() override;
    bool IsAvailable() const override;
    void Show(AdRequest request) override;

private:
    static void Refuse(const AdRequest& request);
    void OnRewarded();
    void OnClosed();

    bool m_hasReward = false;
    bool m_hasClosed = false;
    platform::Job m_grace;
};

}  // namespace Torvane::SDK

/*
 * Sets up the chest-picking view with its own group and video-failure text, and overrides how
 * reward and result are shown.
 */
#pragma once

#include "rewardgames/chest/pick/PickChestView.h"

namespace Torvane::SDK {

class PickOneGameView final : public PickChestView {
public:
    PickOneGameView() : PickChestView({.group = "pickone", .videoFailure = "广告加载失败"}) {}

private:
    void DressReward(TvCurrencyIconConfig& icon, const Balances& reward) const override;
    void ShowResult(const Adv& adv) override;
};

}  // namespace Torvane::SDK

/*
 * Fits the reward's icon to a fixed frame once the base has given it a picture, and tracks the
 * result after opening it.
 */
#include "rewardgames/chest/pick/PickOneGameView.h"

#include "frame/currency/TvCurrencyIconConfig.h"

namespace Torvane::SDK {

namespace {

constexpr int kRewardFrame = 100;

}  // namespace

void PickOneGameView::DressReward(TvCurrencyIconConfig& icon, const Balances& reward) const {
    PickChestView::DressReward(icon, reward);
    icon.FitSize(kRewardFrame);
}

void PickOneGameView::ShowResult(const Adv& adv) {
    OpenResult(adv);
    TrackResultShown();
}

}  // namespace Torvane::SDK

#pragma once

#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

/// For a screen that redeems a gift card: tracks the outcome, and runs an action after a success.
class RaffleViewDelegate final : public ViewDelegare {
public:
    explicit RaffleViewDelegate(platform::Action redeemed) : m_redeemed(std::move(redeemed)) {}

    void OnSettleCompleted(const std::vector<Balances>& awards) override;
    void OnFailed(ResultType failureReason) override;

private:
    platform::Action m_redeemed;
};

}  // namespace Torvane::SDK

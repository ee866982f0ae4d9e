/*
 * Reduces a reward game's callbacks to one status callback, dropping the failure's result, the
 * settled balances and the reason for dismissal. SDKAdapter::Show creates one for each game it
 * opens, and shared ownership keeps the callback with the game.
 */
#pragma once

#include "frame/delegate/ViewDelegare.h"
#include "game/adapter/ViewStatus.h"

namespace SDKWrapper {

/// Turns what a reward game of the SDK tells into one `ViewStatus`.
class RewardViewDelegate final : public Torvane::SDK::ViewDelegare {
public:
    explicit RewardViewDelegate(OnStatusChanged onStatusChanged) : m_onStatusChanged(std::move(onStatusChanged)) {}

    void OnFailed(Torvane::SDK::ResultType) override { Report(ViewStatus::showFailed); }
    void OnShow() override { Report(ViewStatus::showSuccess); }
    void OnSettleCompleted(const std::vector<Torvane::SDK::Balances>&) override { Report(ViewStatus::settleComplete); }
    void OnDestroy(Torvane::SDK::DismissReason) override { Report(ViewStatus::destroy); }

private:
    void Report(ViewStatus status) const { platform::Call(m_onStatusChanged, status); }

    OnStatusChanged m_onStatusChanged;
};

}  // namespace SDKWrapper

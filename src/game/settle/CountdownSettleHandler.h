#pragma once

#include "game/settle/BaseSettleHandler.h"
#include "platform/tween/Tween.h"

namespace SDKWrapper {

/// A video multiplies the award by a number that falls while the player waits; at 0 the view closes by itself.
class CountdownSettleHandler final : public BaseSettleHandler {
private:
    int Multiple() const override { return m_times; }
    void OnAmountChanged(double amount) override;
    void OnPrepareCompleted() override;
    void OnHandleClicked() override;

    void ShowTimes();
    void StepDown();

    int m_times = 7;
    platform::Tween m_countdown;
};

}  // namespace SDKWrapper

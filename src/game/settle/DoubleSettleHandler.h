/*
 * Fixes the multiple at 2, shows twice the amount with the currency symbol, such as 3 for 1.5, and
 * claims by video under the suffix _double.
 */
#pragma once

#include "game/settle/BaseSettleHandler.h"
#include "platform/graphics/Text.h"

namespace SDKWrapper {

/// A video doubles the award.
class DoubleSettleHandler final : public BaseSettleHandler {
private:
    int Multiple() const override { return 2; }
    void OnAmountChanged(double amount) override { DoubleText()->SetText(Symbol() + BareText(Multiple() * amount)); }
    void OnHandleClicked() override { ClaimByVideo("_double"); }
};

}  // namespace SDKWrapper

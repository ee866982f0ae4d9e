#pragma once

#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

/// A delegate that writes what it hears to the SDK's log.
class ViewImp : public ViewDelegare {
public:
    void OnFailed(ResultType failureReason) override;
    void OnShow() override;
    void OnOpen() override;
    void OnSettleCompleted(const std::vector<Balances>& awards) override;
    void OnDoubleCompleted(const std::vector<Balances>& awards) override;
    void OnDestroy(DismissReason dismissReason) override;
    void OnInsFinish() override;
};

}  // namespace Torvane::SDK

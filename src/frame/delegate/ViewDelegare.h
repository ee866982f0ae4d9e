#pragma once

#include <memory>
#include <vector>

#include "frame/currency/Balances.h"
#include "platform/base/Signal.h"
#include "platform/json/Enum.h"

namespace Torvane::SDK {

/// Why a reward screen did not open. `UIAbstacle` is another reward screen in the way.
LUMO_ENUM(ResultType, Unknown, NetError, TimeNotEnough, ServerNo, MaxLimit, NotInitialized, UIAbstacle, ConfigLimit);

/// Why a reward screen closed. `DeveloperClose` is a removal by code.
LUMO_ENUM(DismissReason, SettleComplete, NetErr, DeveloperClose, UserClose, MaxLimit, Unknown);

/// What a reward screen tells whoever opened it.
class IViewDelegare {
public:
    virtual ~IViewDelegare() = default;

    virtual void OnFailed(ResultType failureReason) = 0;
    virtual void OnShow() = 0;
    /// The player went on from an entrance to its full screen.
    virtual void OnOpen() = 0;
    virtual void OnSettleCompleted(const std::vector<Balances>& awards) = 0;
    virtual void OnDoubleCompleted(const std::vector<Balances>& awards) = 0;
    virtual void OnDestroy(DismissReason dismissReason) = 0;
    /// An interstitial of the screen has closed.
    virtual void OnInsFinish() = 0;
};

/// The base that callers extend: it hears everything and only runs its closing callbacks.
class ViewDelegare : public IViewDelegare {
public:
    using DestroyBack = platform::Handler<DismissReason>;

    void OnFailed(ResultType) override {}
    void OnShow() override {}
    void OnOpen() override {}
    void OnSettleCompleted(const std::vector<Balances>&) override {}
    void OnDoubleCompleted(const std::vector<Balances>&) override {}
    void OnDestroy(DismissReason dismissReason) override;
    void OnInsFinish() override {}

    /// An equal callback is listed once.
    virtual void RegistDestroyBack(DestroyBack cb);

protected:
    virtual void RemoveDestroyBack(const DestroyBack& cb);

private:
    platform::Signal<DismissReason> onDesBack;
};

/// How delegates are passed and kept; null where the caller does not listen.
using DelegatePtr = std::shared_ptr<ViewDelegare>;

}  // namespace Torvane::SDK

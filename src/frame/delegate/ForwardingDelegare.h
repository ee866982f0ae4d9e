#pragma once

#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

/// Passes everything but OnDestroy on to a caller's delegate, which may be absent.
class ForwardingDelegare : public ViewDelegare {
public:
    explicit ForwardingDelegare(DelegatePtr target) : m_target(std::move(target)) {}

    void OnFailed(ResultType failureReason) override;
    void OnShow() override;
    void OnOpen() override;
    void OnSettleCompleted(const std::vector<Balances>& awards) override;
    void OnDoubleCompleted(const std::vector<Balances>& awards) override;
    void OnInsFinish() override;

protected:
    /// A copy, which keeps the target alive through a call that drops this wrapper.
    DelegatePtr Target() const { return m_target; }

private:
    DelegatePtr m_target;
};

/// What the facade puts around a host's delegate, so that screens always have one and never add to the host's own.
class TransferViewDelegare final : public ForwardingDelegare {
public:
    using ForwardingDelegare::ForwardingDelegare;

    /// The wrapper's closing callbacks run before the caller hears of it.
    void OnDestroy(DismissReason dismissReason) override;
};

/// A reward game's wrapper: its closing callback decides which reasons reach the caller.
class View_ViewImp final : public ForwardingDelegare {
public:
    using ForwardingDelegare::ForwardingDelegare;

    DelegatePtr ViewImp() const { return Target(); }
    void AddDestroyBack(DestroyBack cb) { RegistDestroyBack(std::move(cb)); }
};

}  // namespace Torvane::SDK

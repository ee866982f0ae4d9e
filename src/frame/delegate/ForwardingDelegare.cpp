/*
 * Relays a screen's events to another delegate and drops them when there is none. Each method
 * holds its own copy of the pointer during the call.
 */
#include "frame/delegate/ForwardingDelegare.h"

namespace Torvane::SDK {

void ForwardingDelegare::OnFailed(ResultType failureReason) {
    if (const DelegatePtr target = Target()) target->OnFailed(failureReason);
}

void ForwardingDelegare::OnShow() {
    if (const DelegatePtr target = Target()) target->OnShow();
}

void ForwardingDelegare::OnOpen() {
    if (const DelegatePtr target = Target()) target->OnOpen();
}

void ForwardingDelegare::OnSettleCompleted(const std::vector<Balances>& awards) {
    if (const DelegatePtr target = Target()) target->OnSettleCompleted(awards);
}

void ForwardingDelegare::OnDoubleCompleted(const std::vector<Balances>& awards) {
    if (const DelegatePtr target = Target()) target->OnDoubleCompleted(awards);
}

void ForwardingDelegare::OnInsFinish() {
    if (const DelegatePtr target = Target()) target->OnInsFinish();
}

void TransferViewDelegare::OnDestroy(DismissReason dismissReason) {
    // Taken before the base call, because a closing callback may release this wrapper; after it,
    // only the local copy is used.
    const DelegatePtr target = Target();
    ViewDelegare::OnDestroy(dismissReason);
    if (target) target->OnDestroy(dismissReason);
}

}  // namespace Torvane::SDK

#pragma once

#include "core/library/TvWithdrawData.h"
#include "core/server/WithdrawTiers.h"
#include "platform/base/Signal.h"

namespace Torvane::SDK {

struct MsgAckRoot;

/// One decision to cash out. It travels with its request and needs no window: the balance and the caller learn the
/// outcome whatever the player has closed meanwhile.
class Withdrawal {
public:
    /// There is one request at a time, across all openings of the windows.
    static bool IsRequestOut();
    /// Tells of each change of that.
    static platform::Signal<bool>& OnRequestOut();

    Withdrawal() = default;
    Withdrawal(WithdrawLimitInfo tier, int showType, RequestDelegatePtr delegate)
        : withdrawData(std::move(tier)), withdrawType(showType), requestDelegate(std::move(delegate)) {}

    /// Does nothing while a request is out. The account goes into the request and nowhere else.
    void Send(const std::string& paymentType, const std::string& account) const;
    void TrackRefusal(const std::string& reason) const;

private:
    void OnFixedReply(const MsgAckRoot& reply) const;
    void OnOrdinaryReply(const MsgAckRoot& reply) const;
    /// Shows the debit at once, and then the server's balance.
    void Debit() const;
    void RefetchTiers() const;

    WithdrawLimitInfo withdrawData;
    int withdrawType = 0;
    RequestDelegatePtr requestDelegate;
};

}  // namespace Torvane::SDK

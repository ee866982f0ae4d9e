/*
 * Carries one cash-out from the player's decision to its effect on the balance. Send raises a
 * shared flag, tells the delegate and picks one of two server calls, one for prizes and one for
 * ordinary tiers. Each reply handler lowers the flag before anything else, then informs the
 * delegate and the player. Only the ordinary path debits here: it lowers the local balance, asks
 * the server for the real one and fetches the tiers again.
 */
#include "cashout/withdraw/Withdrawal.h"

#include <algorithm>

#include "cashout/withdraw/TvWithdrawRequestController.h"
#include "cashout/withdraw/WithdrawInnerView.h"
#include "cashout/withdraw/WithdrawTexts.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/login/LoginUserInfo.h"
#include "core/server/AccountRecords.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/currency/Exchange.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;
using WithdrawTexts::Toast;

namespace {

constexpr char kAccepted[] = "Successfully,Please wait 7 working days.";
constexpr char kRefused[] = "Fail,please try again later.";
/// Balances are cut for display, so 3.84 less 3 must be 0.84 and not 0.8399999999999999.
constexpr int kBalanceDecimals = 8;

// Kept in a slot and not in Withdrawal, because each request works on copies of that class and all
// of them must see the same flag.
struct RequestState {
    bool out = false;
    Signal<bool> changed;
};

void SetRequestOut(bool out) {
    RequestState& state = Slot<RequestState>();
    // Set before the signal runs, so that a listener calling IsRequestOut gets the new value.
    state.out = out;
    state.changed(out);
}

bool IsCash(const WithdrawLimitInfo& tier) {
    return tier.costType == WithdrawType::CASH;
}

eCurrency CurrencyOf(const WithdrawLimitInfo& tier) {
    // Every cost type other than cash is treated as coins.
    return IsCash(tier) ? LoginUserInfo::currency() : eCurrency::GOLD;
}

/// In the server's units, whereas a tier's total is converted for display.
double PriceOf(const WithdrawLimitInfo& tier) {
    // Cash is priced from the total, converted back to account units; coins are priced from the
    // cost, which needs no conversion.
    return IsCash(tier) ? Exchange::ToAccount(tier.total, AssetType::kCash) : static_cast<double>(tier.cost);
}

/// The history is the one query that tells the balances and changes nothing.
void AskForBalance(int assetType, eCurrency currency) {
    const auto onReply = [currency](const WithdrawRecordResponse& reply) {
        // A failed or empty reply leaves the balance as it stands, which after Debit is the
        // locally reduced figure.
        if (reply.code != MsgAckRoot::kSuccess || !reply.data) return;
        for (const UserAccount& account : reply.data->zhanghuyue) {
            // The reply may list several accounts. Just the one that was charged is stored and
            // announced.
            if (LoginUserInfo::getCurrency(account.currency) != currency) continue;
            LoginUserInfo::SetAccount(currency, DefaultText(account.total));
            LoginUserInfo::NoticeAccountChange(currency);
        }
    };
    ServerNet::WithdrawRecord({.zichanleixing = assetType}, onReply, false);
}

void Conclude() {
    Toast(Translate(kAccepted));
    TvWithdrawRequestController::CloseWindow();
}

}  // namespace

bool Withdrawal::IsRequestOut() {
    return Slot<RequestState>().out;
}

Signal<bool>& Withdrawal::OnRequestOut() {
    return Slot<RequestState>().changed;
}

void Withdrawal::Send(const std::string& paymentType, const std::string& account) const {
    if (IsRequestOut()) return;
    // Raised before OnBegin, so a delegate that calls Send again from there is turned away by the
    // check above.
    SetRequestOut(true);
    if (requestDelegate) requestDelegate->OnBegin();

    // The server knows a listed tier by the total that the player saw, and a gift card by its face value.
    const bool isPrize = WithdrawInnerView::ForFix(withdrawType);
    // A prize of type 4 is none of 2, 3 and 5, so it counts as a gift card and is sent with its
    // price instead of the displayed total.
    const bool isGiftCard = isPrize && WithdrawWay::IsGiftCard(withdrawType);
    const auto total = static_cast<float>(isGiftCard ? PriceOf(withdrawData) : withdrawData.total);
    if (isPrize) {
        // The callback holds a copy of this object, delegate included, so the reply can be handled
        // after the window's own Withdrawal has been replaced or destroyed.
        ServerNet::WithdrawFixedApply(
            {.shoukuanzhanghao = account, .tixianleixing = withdrawType, .total = total, .zhifufangshi = paymentType},
            [self = *this](const MsgAckRoot& reply) { self.OnFixedReply(reply); });
        return;
    }
    ServerNet::WithdrawApply({.zichanleixing = withdrawData.costType,
                              .total = total,
                              .zhifufangshi = paymentType,
                              .shoukuanzhanghao = account},
                             [self = *this](const MsgAckRoot& reply) { self.OnOrdinaryReply(reply); });
}

void Withdrawal::OnFixedReply(const MsgAckRoot& reply) const {
    // Lowered before the delegate is told, so that it may start another request from OnFailed or
    // OnSuccess.
    SetRequestOut(false);
    if (reply.code != MsgAckRoot::kSuccess) {
        Toast(Translate(kRefused));
        if (requestDelegate) requestDelegate->OnFailed(reply.msg);
        return;
    }
    if (requestDelegate) requestDelegate->OnSuccess();
    Conclude();
}

void Withdrawal::OnOrdinaryReply(const MsgAckRoot& reply) const {
    SetRequestOut(false);
    if (reply.code != MsgAckRoot::kSuccess) {
        if (requestDelegate) requestDelegate->OnFailed(reply.msg);
        Toast(Translate(kRefused));
        TrackRefusal(reply.msg);
        return;
    }
    if (requestDelegate) requestDelegate->OnSuccess();
    // Must come before the account notice below, since listeners that read the balance then should
    // find it already reduced.
    Debit();
    RefetchTiers();
    // The type is reported as 2 for cash and 1 for anything else, not as the raw cost type.
    AppsFlyerEventTracker::Track(eventGameTrack::withdraw_accountui_submitclick_1,
                                 {{"type", WithdrawType::Tracked(withdrawData.costType)}});
    LoginUserInfo::NoticeAccountChange(CurrencyOf(withdrawData));
    Conclude();
}

void Withdrawal::Debit() const {
    const eCurrency currency = CurrencyOf(withdrawData);
    const double balance = LoginUserInfo::GetStoredAccount(currency);
    const double left = RoundHalfEven(balance - PriceOf(withdrawData), kBalanceDecimals);
    // Never stored below zero: a balance of 2 less a price of 3 gives -1 and is stored as 0 until
    // the server's figure arrives.
    LoginUserInfo::SetAccount(currency, std::max(0.0, left));
    // The answer has no balance, and only the server knows what else it holds: another answer may have set the balance
    // meanwhile, with or without the debit, or one that paid may have come too late to be heard.
    AskForBalance(withdrawData.costType, currency);
}

void Withdrawal::RefetchTiers() const {
    const auto store =
        IsCash(withdrawData) ? &LoginUserInfo::SetMoneyWithdrawDatas : &LoginUserInfo::SetCoinWithdrawDatas;
    // Captures a plain function pointer and nothing of this object, so the reply may outlive it.
    // On failure the old tiers stay in place.
    ServerNet::WithdrawLimit(withdrawData.costType, [store](bool success, const WithdrawTiers& tiers) {
        if (success) store(tiers);
    });
}

void Withdrawal::TrackRefusal(const std::string& reason) const {
    AppsFlyerEventTracker::Track(eventGameTrack::withdraw_accountui_submitclick_0,
                                 {{"type", WithdrawType::Tracked(withdrawData.costType)}, {"reason", reason}});
}

}  // namespace Torvane::SDK

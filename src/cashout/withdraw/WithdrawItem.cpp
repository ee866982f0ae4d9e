/*
 * Draws the card of one withdrawal tier and decides what a tap on it does. SetData copies the
 * tier, fills the texts and colours the button; Judge weighs that copy against the balances and
 * conditions, once for the colour and again at the tap. An allowed tap opens the account window
 * with the tier and a request delegate, while the other verdicts lead to a toast or the conditions
 * panel.
 */
#include "cashout/withdraw/WithdrawItem.h"

#include <algorithm>
#include <limits>

#include "cashout/withdraw/ConditionPanel.h"
#include "cashout/withdraw/TvWithdrawRequestController.h"
#include "cashout/withdraw/WithdrawInnerView.h"
#include "cashout/withdraw/WithdrawTexts.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/facade/TvSDK.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/interaction/PointerClickListener.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "frame/util/GameUtils.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Attributes.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"

namespace Torvane::SDK {

using namespace platform;
using namespace WithdrawTexts;

void WithdrawItem::Configure(const Attributes& attributes) {
    paypalSprite = attributes.Picture("paypalSprite");
    amazonSprite = attributes.Picture("amazonSprite");
    cashAppSprite = attributes.Picture("cashAppSprite");
}

void WithdrawItem::Awake() {
    PointerClickListener::Get(GetNode())->onClick.Add(this, &WithdrawItem::OnClick);
}

// Also remembers the template's payment name and picture, so it must run before the first
// ShowMethod overwrites them. SetData takes a null `amountText` as the sign that it has not run.
void WithdrawItem::FindParts() {
    amountText = Find<Text>("amountText");
    tipsText = Find<Text>("tipsText");
    paymentText = Find<Text>("paymentText");
    commonPaymentImage = Find<Image>("commonPaymentImage");
    m_redeem = Find<Image>("redeem");
    m_plainMethod = paymentText->GetText();
    m_plainPicture = commonPaymentImage->GetSprite();
}

void WithdrawItem::SetData(const WithdrawLimitInfo& tier) {
    if (!amountText) FindParts();
    data = tier;
    // An amount below nothing reads as none, like the tier of 0 that it stands for: unavailable, and sending nothing.
    const double total = std::max(0.0, Finite(data.total));
    amountText->SetText(LocalSymbol() + NumberText(IsCoinTier() ? GameUtils::Decimal2(total) : total));
    if (IsCoinTier()) {
        // Clamped for display alone: a cost of -5 reads as 0, while Judge still sees -5 and
        // answers NoAmount.
        const std::int64_t cost = std::max<std::int64_t>(0, data.cost);
        tipsText->SetText(
            Format(Translate("{0} {1} for charge"), cost, Translate(TvCurrencyConfig::Required().coin.name)));
    }
    m_redeem->SetSprite(TheResources().LoadSprite(Judge() == Verdict::Allowed ? "Kit/ButtonGreen" : "Kit/ButtonGrey"));

    // Back to the template first, because SetType ignores an unknown method and a reused card
    // would otherwise keep the last tier's. Of several methods only the first is shown.
    ShowMethod(m_plainMethod, m_plainPicture);
    if (!data.paymentTypes.empty()) SetType(data.paymentTypes.front());
}

void WithdrawItem::SetType(const std::string& paymentType) {
    if (paymentType == PaymentType::kPaypal) {
        const SpritePtr& local = TvCurrencyConfig::Required().GetCurrencyLocalization().redeemTypeSprite;
        ShowMethod(Translate("Paypal account transfer"), local ? local : paypalSprite);
    } else if (paymentType == PaymentType::kCashAppCard) {
        ShowMethod("Cash App", cashAppSprite);
    } else if (paymentType == PaymentType::kGiftCard) {
        ShowMethod(Translate("Amazon gift card"), amazonSprite);
    }
}

void WithdrawItem::ShowMethod(std::string name, SpritePtr picture) {
    paymentText->SetText(std::move(name));
    commonPaymentImage->SetSprite(std::move(picture));
    // Must follow SetSprite, as the native size is that of the new picture.
    commonPaymentImage->SetNativeSize();
}

bool WithdrawItem::IsCoinTier() const {
    return data.costType == WithdrawType::COIN;
}

// The first failing test wins: a coin tier costing 5000 against 4200 coins is BalanceTooLow even
// if its conditions are unmet too. A NaN total fails `> 0` and an infinite one exceeds the float
// limit, so both end as NoAmount. A tier without `extensions` has no conditions to meet.
WithdrawItem::Verdict WithdrawItem::Judge() const {
    // A request carries the total as a 32-bit float.
    const bool payable = data.total > 0 && data.total <= std::numeric_limits<float>::max();
    if (!payable || (IsCoinTier() && data.cost < 0)) return Verdict::NoAmount;

    const bool paidFromCash = WithdrawInnerView::GetWithdrawType() <= WithdrawInnerView::TYPE_COIN;
    const bool tooLow =
        IsCoinTier() ? static_cast<double>(data.cost) > CoinBalance() : paidFromCash && data.total > CashBalance();
    if (tooLow) return Verdict::BalanceTooLow;
    return !data.extensions || data.extensions->match ? Verdict::Allowed : Verdict::ConditionsUnmet;
}

// Judges anew, as the balance may have changed since the button was coloured. A tier charged to
// neither coins nor cash is ignored, and coin taps send the page event whatever the verdict.
void WithdrawItem::OnClick() {
    if (!IsCoinTier() && data.costType != WithdrawType::CASH) return;

    WithdrawInnerView& window = *WithdrawInnerView::Instance();
    switch (Judge()) {
        case Verdict::Allowed:
            TvWithdrawRequestController::Show(data, WithdrawInnerView::GetWithdrawType(), window.GetRequestDelegate());
            TrackTap();
            break;
        case Verdict::NoAmount: Toast(Translate("Withdraw.NoAmount")); break;
        case Verdict::BalanceTooLow: RefuseForBalance(); break;
        case Verdict::ConditionsUnmet:
            window.Conditions().Show(data);
            TrackTap("不满足提现条件");
            break;
    }
    if (IsCoinTier()) TvSDK::EventTrack::TrackEvent("withdraw_coinpage_cardclick");
}

void WithdrawItem::RefuseForBalance() const {
    if (IsCoinTier()) {
        Toast(Format(Translate("Reach {0} Coin to cash out"), data.cost));
        TrackTap("金币不足");
    } else {
        Toast(Format(Translate("Reach {0} to cash out"), data.symbol + NumberText(data.total)));
        TrackTap("现金不足");
    }
}

// `reason` is sent as given, untranslated, and is left out of the event when null.
void WithdrawItem::TrackTap(const char* reason) const {
    TrackArgs args{{"type", WithdrawType::Tracked(data.costType)}};
    if (reason) args.Add("reason", reason);
    AppsFlyerEventTracker::Track(eventGameTrack::withdraw_withdrawui_listclick_0, args);
}

}  // namespace Torvane::SDK

/*
 * Runs the form in which the player picks a payment method, types an account twice and sends the
 * withdrawal. Show stores the tier as a Withdrawal and offers the methods that the tier allows;
 * picking one rewrites the form's wording and empties both inputs; Submit checks the inputs and
 * sends. While a request is out the button shows a spinner and Submit does nothing. The selected
 * method ties these steps together: null means that none is offered, and then neither the method
 * list opens nor a request is sent.
 */
#include "cashout/withdraw/WithdrawRequestView.h"

#include <algorithm>

#include "cashout/withdraw/PaymentTypeItem.h"
#include "cashout/withdraw/TvWithdrawRequestController.h"
#include "cashout/withdraw/WithdrawTexts.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/facade/TvSDK.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/util/GameUtils.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kListSeconds = 0.2f;
constexpr float kBackdropAlpha = 0.3f;

// This text and `kAskForTag` serve twice in Submit, translated for the toast and as they stand for
// tracking, so rewording them changes the tracked reason.
constexpr char kInconsistent[] = "The two inputs are inconsistent";
constexpr char kAskForTag[] = "Fill in your $CASHTAG";
constexpr char kTips[] =
    "1.Please make sure you have entered the correct {0}.The withdrawal will arrive in your account within 7 bussiness "
    "days, please pay attention to your account.\n2.If you have any questions, please send an email to {1}";

struct Wording {
    std::string_view paymentType;
    const char* accountPlaceholder;
    const char* confirmPlaceholder;
    const char* title;
};

constexpr Wording kWordings[] = {
    {PaymentType::kCashApp, kAskForTag, "Confirm your $CASHTAG", "$CASHTAG"},
    {PaymentType::kPaypal, "Fill in your PayPal account", "Confirm in your PayPal account", "PayPal"},
    {PaymentType::kGiftCard, "Fill in your Email", "Confirm your Email", "Email"},
};

}  // namespace

Ref<WithdrawRequestView> WithdrawRequestView::Instance() {
    return Slot<Ref<WithdrawRequestView>>();
}

void WithdrawRequestView::Awake() {
    Slot<Ref<WithdrawRequestView>>() = this;
    amountText = Find<Text>("summary/amountText");
    withdrawTypeImage = Find<Image>("withdrawTypeBtn/withdrawTypeImage");
    m_methodText = Find<Text>("withdrawTypeBtn/methodText");
    accountInputTitle = Find<Text>("accountInputTitle");
    confirmInputTitle = Find<Text>("confirmInputTitle");
    accountInput = Find<TextField>("accountInput");
    confirmInput = Find<TextField>("confirmInput");
    accountPlaceholder = Find<Text>("accountInput/accountPlaceholder");
    confirmPlaceholder = Find<Text>("confirmInput/confirmPlaceholder");
    withdrawBtn = Find("withdrawBtn");
    tipsText = Find<Text>("tipsText");
    typeView = Find<Image>("typeView");
    typePopupView = Find("typeView/typePopupView");
    for (const Node* row : typePopupView->Find("methods")->Children()) {
        withdrawTypeItems.push_back(row->Get<PaymentTypeItem>());
    }

    Find<Button>("withdrawTypeBtn")->onClick.Add(this, &WithdrawRequestView::OpenMethodList);
    Find<Button>("typeView")->onClick.Add(this, &WithdrawRequestView::CloseMethodList);
    Find<Button>("backBtn")->onClick.Add(&TvWithdrawRequestController::CloseWindow);
    Find<Button>("withdrawBtn")->onClick.Add(this, &WithdrawRequestView::Submit);
    Withdrawal::OnRequestOut().Add(this, &WithdrawRequestView::ShowRequestOut);
    // A request may already be out when this view wakes, so the button takes the present state now
    // instead of waiting for the next event.
    ShowRequestOut(Withdrawal::IsRequestOut());
}

void WithdrawRequestView::Show(const WithdrawLimitInfo& withdrawData, int withdrawType,
                               RequestDelegatePtr requestDelegate) {
    m_withdrawal = Withdrawal(withdrawData, withdrawType, std::move(requestDelegate));
    amountText->SetText(WithdrawTexts::LocalSymbol() + NumberText(withdrawData.total));
    OfferMethods(withdrawData.paymentTypes);
    // The two events sort by different fields: a prize with cash as its cost type counts as a cash
    // page here and as type 2 below.
    TvSDK::EventTrack::TrackEvent(withdrawData.costType == WithdrawType::CASH ? "withdraw_cashwithdraw_pageshow"
                                                                              : "withdraw_coinwithdraw_pageshow");
    AppsFlyerEventTracker::Track(eventGameTrack::withdraw_accountui_uidisplay,
                                 {{"type", withdrawType == TvEnum::WITHDRAW_CASH ? 1 : 2}});
}

// Keeps the method chosen at an earlier opening if this tier offers it, otherwise takes the first
// offered row. The order is that of the rows, not of `paymentTypes`: with rows A, B, C and types
// {C, B}, B is chosen.
void WithdrawRequestView::OfferMethods(const std::vector<std::string>& paymentTypes) {
    const auto isOffered = [&](const PaymentTypeItem* item) {
        return std::ranges::find(paymentTypes, item->GetPaymentType()) != paymentTypes.end();
    };
    if (selectPaymentType && !isOffered(selectPaymentType)) selectPaymentType = nullptr;

    for (PaymentTypeItem* item : withdrawTypeItems) {
        item->SetSelectedAction(Bind(&WithdrawRequestView::Select));
        item->GetNode()->SetActive(isOffered(item));
        if (!selectPaymentType && isOffered(item)) selectPaymentType = item;
    }
    withdrawTypeImage->GetNode()->SetActive(selectPaymentType != nullptr);
    if (selectPaymentType) {
        // Run even for a kept method, to empty the inputs of the last opening and put the list
        // away.
        Select(*selectPaymentType);
    } else {
        m_methodText->SetTerm("Withdraw.NoMethod");
        ShowWording({});
    }
}

void WithdrawRequestView::Select(PaymentTypeItem& item) {
    withdrawTypeImage->SetSprite(item.GetSprite());
    withdrawTypeImage->SetNativeSize();
    m_methodText->SetText(item.Label());
    for (PaymentTypeItem* each : withdrawTypeItems) each->SetIsOn(each == &item);
    // An account typed for one method must not be sent under another.
    accountInput->SetText("");
    confirmInput->SetText("");
    selectPaymentType = &item;
    ShowWording(item.GetPaymentType());
    CloseMethodList();
}

// A type without a row in `kWordings` leaves the placeholders and titles as they were, while the
// tips line is still rewritten and speaks of an Email.
void WithdrawRequestView::ShowWording(const std::string& paymentType) {
    for (const Wording& wording : kWordings) {
        if (wording.paymentType != paymentType) continue;
        accountPlaceholder->SetText(Translate(wording.accountPlaceholder));
        confirmPlaceholder->SetText(Translate(wording.confirmPlaceholder));
        accountInputTitle->SetText(Translate(wording.title));
        confirmInputTitle->SetText(Translate(wording.title));
    }
    const char* accountWord = paymentType == PaymentType::kCashApp ? "$CASHTAG" : "Email";
    tipsText->SetText(Format(Translate(kTips), accountWord, SDKConfigSetting::Required().customerMail));
}

void WithdrawRequestView::OpenMethodList() {
    if (!selectPaymentType) return;
    // A closing slide that is still running would end by deactivating the list just opened.
    StopMethodList();
    typeView->GetNode()->SetActive(true);
    typeView->SetAlpha(0);
    FadeTo(typeView, kBackdropAlpha, kListSeconds);
    // Starts one full height away from its resting place: a popup 400 high slides from -400 to 0
    // in 0.2 seconds.
    typePopupView->SetAnchoredPosition({0, -typePopupView->Size().y});
    MoveAnchoredYTo(typePopupView, 0, kListSeconds);
}

void WithdrawRequestView::CloseMethodList() {
    StopMethodList();
    FadeTo(typeView, 0, kListSeconds);
    // The node stays active until the slide ends, or the animation would not be seen. The popup
    // lies under `typeView`, so deactivating that hides both.
    MoveAnchoredYTo(typePopupView, -typePopupView->Size().y, kListSeconds).OnComplete(this, [this] {
        typeView->GetNode()->SetActive(false);
    });
}

void WithdrawRequestView::StopMethodList() {
    KillTweens(typeView);
    KillTweens(typePopupView);
}

void WithdrawRequestView::Submit() {
    if (Withdrawal::IsRequestOut()) return;
    if (!selectPaymentType) return WithdrawTexts::Toast(Translate("Withdraw.NoMethod"));
    // Compares the raw texts, so a trailing space in one input alone is refused although Trim
    // would remove it. Two empty inputs pass here and are left to the checks below.
    if (accountInput->GetText() != confirmInput->GetText()) return Refuse(Translate(kInconsistent), kInconsistent);

    const std::string& paymentType = selectPaymentType->GetPaymentType();
    const std::string account = Trim(accountInput->GetText());
    // A $CASHTAG need only be non-empty; every other method, PayPal included, must pass the email
    // test.
    if (paymentType == PaymentType::kCashApp) {
        if (account.empty()) return Refuse(Translate(kAskForTag), kAskForTag);
    } else if (!GameUtils::IsEmail(account)) {
        return Refuse(Translate("Please enter your email account."), "no enter email account.");
    }
    // A copy, since the caller may open this window anew as soon as it hears of the request.
    Withdrawal(m_withdrawal).Send(paymentType, account);
}

void WithdrawRequestView::Refuse(const std::string& toast, const std::string& reason) const {
    WithdrawTexts::Toast(toast);
    m_withdrawal.TrackRefusal(reason);
}

// Changes the look of the button; Submit asks IsRequestOut itself, so a tap while the spinner
// shows sends nothing.
void WithdrawRequestView::ShowRequestOut(bool out) {
    withdrawBtn->Get<Image>()->SetGrey(out);
    withdrawBtn->Find("label")->SetActive(!out);
    withdrawBtn->Find("spinner")->SetActive(out);
}

}  // namespace Torvane::SDK

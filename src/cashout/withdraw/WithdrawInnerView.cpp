/*
 * Decides what an opening of the cash-out window shows. A prize type goes straight to the money
 * panel; a cash or coin type first fetches the tiers, stores them in LoginUserInfo and then picks
 * a panel by which lists exist. The latest opening's type and its closed flag sit in one shared
 * record, which the panel observers mark and which late server answers and request delegates read
 * before they touch the window. Requests report through a wrapper that passes news to the caller
 * and closes the window after a prize request succeeds.
 */
#include "cashout/withdraw/WithdrawInnerView.h"

#include "cashout/withdraw/BalancePanel.h"
#include "cashout/withdraw/CoinPanel.h"
#include "cashout/withdraw/ConditionPanel.h"
#include "cashout/withdraw/HistoryPanel.h"
#include "cashout/withdraw/MoneyPanel.h"
#include "cashout/withdraw/TvWithdrawController.h"
#include "cashout/withdraw/TvWithdrawRequestController.h"
#include "cashout/withdraw/WithdrawTexts.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/login/LoginUserInfo.h"
#include "core/server/ServerNet.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Product.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kNetworkError[] = "Network error,please try again later.";
constexpr char kDisclaimer[] =
    "All tasks, and rewards given by {0} App are not affiliated with Apple Inc. and are solely sponsored by {0} App.";

struct LatestOpening {
    Ref<WithdrawInnerView> instance;
    int balanceType = WithdrawInnerView::TYPE_MONEY;
    /// The player has closed the tier panel.
    bool didHide = false;
};

LatestOpening& Latest() {
    return Slot<LatestOpening>();
}

class PanelDelegateImp final : public TPPannelDelgate {
public:
    void DidShow() override {}

    // Hiding any one of the observed panels closes the whole window. The flag goes up first, so
    // that tiers still awaited are not drawn.
    void DidHide() override {
        Latest().didHide = true;
        TvWithdrawController::CloseWindow();
    }
};

/// The caller is guarded, so that an error of its own cannot keep a withdrawal from being booked.
class WithdrawDelegateImp final : public RequestDelegate {
public:
    // `type` is the show type when the delegate was made, not the current one: if a repeat prize
    // succeeds after the player has opened the coin list, the types differ and OnSuccess leaves
    // that list alone.
    WithdrawDelegateImp(RequestDelegatePtr caller, int type) : m_caller(std::move(caller)), m_type(type) {}

    void OnBegin() override {
        if (m_caller) Guard([this] { m_caller->OnBegin(); });
    }

    void OnSuccess() override {
        if (m_caller) Guard([this] { m_caller->OnSuccess(); });
        // A window that has since been opened for something else stays.
        if (WithdrawInnerView::ForFix(m_type) && Latest().balanceType == m_type) TvWithdrawController::CloseWindow();
    }

    void OnFailed(const std::string& errMsg) override {
        if (m_caller) Guard([&] { m_caller->OnFailed(errMsg); });
    }

private:
    RequestDelegatePtr m_caller;
    int m_type;
};

}  // namespace

Ref<WithdrawInnerView> WithdrawInnerView::Instance() {
    return Latest().instance;
}

int WithdrawInnerView::GetWithdrawType() {
    return Latest().balanceType;
}

void WithdrawInnerView::Awake() {
    Latest().instance = this;
    m_moneyPanel = Find<MoneyPanel>("MoneyPanel");
    m_coinPanel = Find<CoinPanel>("CoinPanel");
    m_balancePanel = Find<BalancePanel>("BalancePanel");
    m_historyPanel = Find<HistoryPanel>("HistoryPanel");
    m_conditionPanel = Find<ConditionPanel>("ConditionPanel");
    m_offlineMark = Find("ground/offline");
    Find<Button>("ground/closeBtn")->onClick.Add(&Remove);
    Find<Button>("contactUsBtn")->onClick.Add(&OnContactClicked);
}

void WithdrawInnerView::Start() {
    for (BasePanel* panel : std::initializer_list<BasePanel*>{m_moneyPanel, m_coinPanel, m_balancePanel}) {
        panel->pannelDelgate = std::make_shared<PanelDelegateImp>();
    }
    for (const char* path : {"BalancePanel/withdrawTxt", "MoneyPanel/moneyTxt", "CoinPanel/coinTxt"}) {
        Find<Text>(path)->SetText(Format(Translate(kDisclaimer), kProductName));
    }
}

void WithdrawInnerView::Show(int type, float amount, RequestDelegatePtr caller, DelegatePtr viewDelegate) {
    // The cards of an earlier opening must not be sent under another show type.
    if (ForFix(type) || ForFix(Latest().balanceType)) PutAwayAllBut(nullptr);
    m_offlineMark->SetActive(false);

    viewDelegare = std::move(viewDelegate);
    requestDelegate = std::move(caller);
    Latest().didHide = false;
    // Only now, since the test at the top needs the type of the opening before this one. It must
    // also precede FetchTiers, whose answer is judged by it.
    Latest().balanceType = type;
    if (ForFix(type)) {
        m_moneyPanel->ShowForFix(type, amount);
    } else {
        FetchTiers();
    }
}

void WithdrawInnerView::FetchTiers() {
    const auto onTiers = [draw = Bind(&WithdrawInnerView::OnTiersFetched)](bool success,
                                                                           const WithdrawLimitData& tiers) {
        // Stored before drawing, as ShowWithdrawList reads the lists back from LoginUserInfo. They
        // are kept even when OnTiersFetched then declines to draw.
        if (success) LoginUserInfo::SetWithdrawDatas(tiers);
        draw(success);
    };
    ServerNet::FetchAllWithdrawLimit(onTiers, true);
}

// Drops an answer that comes too late: if a cash opening asks for tiers and a prize opening
// follows before they arrive, the list must not replace the prize. A failure raises the offline
// mark and a toast but leaves the window open.
void WithdrawInnerView::OnTiersFetched(bool success) {
    if (Latest().didHide || ForFix(Latest().balanceType)) return;
    m_offlineMark->SetActive(!success);
    if (success) {
        ShowWithdrawList();
    } else {
        WithdrawTexts::Toast(Translate(kNetworkError));
    }
}

// Both lists together give the balance panel, one alone gives its own panel, and none closes the
// window, since a successful answer without tiers leaves nothing to show.
void WithdrawInnerView::ShowWithdrawList() {
    const bool hasCash = LoginUserInfo::moneyWithdrawDatas() != nullptr;
    const bool hasCoins = LoginUserInfo::coinWithdrawDatas() != nullptr;
    if (hasCash && hasCoins) {
        m_balancePanel->type = Latest().balanceType;
        Present(*m_balancePanel, Latest().balanceType == TYPE_MONEY ? 1 : 2);
    } else if (hasCoins) {
        Present(*m_coinPanel, 1);
    } else if (hasCash) {
        // ShowForFix serves prizes from this same panel, so the mode is set for an ordinary list
        // before it is shown.
        m_moneyPanel->forFix = WithdrawWay::Normal;
        Present(*m_moneyPanel, 2);
    } else {
        WithdrawTexts::Toast(Translate(kNetworkError));
        TvWithdrawController::CloseWindow();
    }
}

void WithdrawInnerView::Present(BasePanel& panel, int trackedType) {
    PutAwayAllBut(&panel);
    panel.Show();
    AppsFlyerEventTracker::Track(eventGameTrack::withdraw_withdrawui_uidisplay, {{"type", trackedType}});
}

void WithdrawInnerView::PutAwayAllBut(const BasePanel* kept) {
    for (const Node* child : GetNode()->Children()) {
        const BasePanel* panel = child->Get<BasePanel>();
        if (panel && panel != kept) panel->GetNode()->SetActive(false);
    }
}

// Made afresh for each call around a copy of the caller's pointer, so a later Show cannot redirect
// a request already under way.
RequestDelegatePtr WithdrawInnerView::GetRequestDelegate() const {
    return std::make_shared<WithdrawDelegateImp>(requestDelegate, Latest().balanceType);
}

void WithdrawInnerView::Remove() {
    TvWithdrawRequestController::CloseWindow();
    TvWithdrawController::CloseWindow();
}

void WithdrawInnerView::OnContactClicked() {
    AppsFlyerEventTracker::Track(eventGameTrack::contactUs_button);
    WithdrawTexts::MailSupport("");
}

}  // namespace Torvane::SDK

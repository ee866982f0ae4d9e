#pragma once

#include "core/library/TvWithdrawData.h"
#include "frame/delegate/ViewDelegare.h"
#include "platform/scene/Node.h"

namespace Torvane::SDK {

class BalancePanel;
class BasePanel;
class CoinPanel;
class ConditionPanel;
class HistoryPanel;
class MoneyPanel;

/// The content of the cash-out window: it decides which panel an opening shows.
class WithdrawInnerView final : public platform::Component {
public:
    // The show types. `WithdrawWay::Novice` is one too, and any other counts as `TYPE_SMALL_OTHER`.
    static constexpr int TYPE_MONEY = TvEnum::WITHDRAW_CASH;
    static constexpr int TYPE_COIN = TvEnum::WITHDRAW_COIN;
    static constexpr int TYPE_SMALL = TvEnum::WITHDRAW_ONCE;
    static constexpr int TYPE_SMALL_REPEAT = TvEnum::WITHDRAW_REPEAT;
    static constexpr int TYPE_SMALL_OTHER = TvEnum::WITHDRAW_LUCKY_SPIN;

    /// Empty while the window is closed.
    static platform::Ref<WithdrawInnerView> Instance();
    /// Whether that show type pays a prize, which no balance is charged for.
    static bool ForFix(int type) { return type != TYPE_MONEY && type != TYPE_COIN; }
    /// The show type of the latest opening.
    static int GetWithdrawType();
    /// Closes the account window too.
    static void Remove();
    static void OnContactClicked();

    void Show(int type, float amount, RequestDelegatePtr caller, DelegatePtr viewDelegate);
    /// For the account step. It reaches the caller of this opening whatever becomes of the window.
    RequestDelegatePtr GetRequestDelegate() const;

    HistoryPanel& History() const { return *m_historyPanel; }
    ConditionPanel& Conditions() const { return *m_conditionPanel; }

protected:
    void Awake() override;
    void Start() override;

private:
    void FetchTiers();
    void OnTiersFetched(bool success);
    void ShowWithdrawList();
    void Present(BasePanel& panel, int trackedType);
    /// Without telling their observers, which would close the window.
    void PutAwayAllBut(const BasePanel* kept);

    MoneyPanel* m_moneyPanel = nullptr;
    CoinPanel* m_coinPanel = nullptr;
    BalancePanel* m_balancePanel = nullptr;
    HistoryPanel* m_historyPanel = nullptr;
    ConditionPanel* m_conditionPanel = nullptr;
    platform::Node* m_offlineMark = nullptr;

    RequestDelegatePtr requestDelegate;
    DelegatePtr viewDelegare;
};

}  // namespace Torvane::SDK

#pragma once

#include "core/datasource/IDataSource.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseWidget.h"
#include "rewardgames/spin/lucky/RaffleRecords.h"

namespace Torvane::SDK {

/// A reward's total as prizes are counted: whole, and in the server's units. Absent when it is no whole number.
std::optional<int> PrizeAmountOf(const Balances& reward);

/// The lucky spin's result. The prize is in the account already; the panel leads on to a double or a gift card.
class SpinSettleWidget final : public BaseWidget {
public:
    using BaseWidget::Show;
    void Show(const Adv& adv, const RaffleSpinItemData& data, const DataSourcePtr& source, const DelegatePtr& viewImp);

    void OnClaimBtn_Click();
    void OnDoubleBtn_Click();
    void OnCloseBtn_Click();
    /// One video serves for all doubles while the page is open.
    void ShowVideo(const platform::Action& act);
    void ShowInterstitial();

protected:
    void Awake() override;

private:
    enum class Step { Idle, Watching, Doubling };

    bool OffersDouble() const { return mAdv.doubled > 1; }
    void Present();
    void RequestDouble();
    void ShowDoubled(const DoubledAwardInfo& award);

    Adv mAdv;
    RaffleSpinItemData mData;
    DataSourcePtr dataSource;
    DelegatePtr mViewImp;
    bool videoShowed = false;
    Step m_step = Step::Idle;
    /// Tells a late video or reply that it was about an earlier prize.
    int m_prizesShown = 0;
};

}  // namespace Torvane::SDK

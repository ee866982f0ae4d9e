#pragma once

#include "core/datasource/IDataSource.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseView.h"
#include "platform/graphics/Text.h"

namespace Torvane::SDK {

struct Adv;
class RaffleBetWidget;
class RaffleRecordWidget;
class RaffleRuleWidget;
class RaffleSpinWidget;

class TvRaffleView final : public View::BaseView {
public:
    using BaseView::Show;
    void Show(const Adv& raffle, const Adv& spin, const DataSourcePtr& dataSource, const DelegatePtr& viewImp);
    /// Adds to the cash line and redraws it.
    void UpdateCash(double cash);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetUpCashLine(const platform::Node& line);
    void OnRuleClick();
    void OnRecordClick();
    void OnBackClick();

    RaffleBetWidget* m_bets = nullptr;
    RaffleSpinWidget* m_ring = nullptr;
    RaffleRecordWidget* m_records = nullptr;
    RaffleRuleWidget* m_rules = nullptr;
    platform::Text* m_cashText = nullptr;

    /// Follows the balance unseen, so that the line does not give a prize away while the light is running.
    double totalCash = 0;
    /// Milliseconds on the local clock.
    std::int64_t mOpenTime = 0;
    DelegatePtr mViewImp;
};

}  // namespace Torvane::SDK

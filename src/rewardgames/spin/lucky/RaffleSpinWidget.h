#pragma once

#include "core/datasource/IDataSource.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseWidget.h"
#include "rewardgames/spin/lucky/RaffleRecords.h"

namespace Torvane::SDK {

class SpinSettleWidget;

/// One cell of the ring.
class RaffleSpinItem final : public platform::Component {
public:
    void Show(const RaffleSpinItemData& data);
    void SetLight(bool show);

private:
    RaffleSpinItemData mData;
};

/// The lucky spin: a light runs round a ring of prizes and stops on the server's pick. Hidden without prizes.
class RaffleSpinWidget final : public BaseWidget {
public:
    void SetSettleWidget(SpinSettleWidget* panel) { mSettleWidget = panel; }

    using BaseWidget::Show;
    /// The ring has placements of its own, whatever data source it is given.
    void Show(const Adv& adv, const DataSourcePtr& openersSource, const DelegatePtr& viewImp);
    void OnSpinBtn_Click();
    /// Moves the light on from cell `now` and takes the next step after `delay` seconds, until it stands on `end`.
    void rollAni(int now, int end, float delay);
    void showReward();

protected:
    void Awake() override;

private:
    void FillRing();
    void ShowCost();
    void OnSpun(const Adv& adv);
    void DecideStep(int now, int end, float delay);
    int CellCount() const { return static_cast<int>(mItemList.size()); }

    /// The cells that hold a prize, in ring order.
    std::vector<RaffleSpinItem*> mItemList;
    SpinSettleWidget* mSettleWidget = nullptr;

    RaffleSpinData mData;
    Adv mAdv;
    DataSourcePtr dataSource;
    DelegatePtr mViewImp;

    /// The cell on which the light rests.
    int id = 0;
    /// From the press until the light has stopped.
    bool isRoll = false;
    /// The light is up to speed, and `times` counts the steps it has left; before that `times` is negative.
    bool rollStart = false;
    int times = -1;
};

}  // namespace Torvane::SDK

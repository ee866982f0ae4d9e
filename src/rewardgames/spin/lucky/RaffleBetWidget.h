#pragma once

#include "core/datasource/IDataSource.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseWidget.h"
#include "rewardgames/spin/lucky/RaffleRecords.h"

namespace Torvane::SDK {

class UIScrollView;

/// The list of raffles; hidden when the server has none.
class RaffleBetWidget final : public BaseWidget {
public:
    using BaseWidget::Show;
    void Show(const Adv& adv, const DataSourcePtr& dataSource, const DelegatePtr& viewImp);

protected:
    void Awake() override;

private:
    /// The latest word on a raffle, from which a recycled row takes up its ticket and its countdown.
    struct Entry {
        RaffleBetItemData data;
        /// Unix seconds.
        std::int64_t heardAt = 0;
    };

    bool FillRow(platform::Node& row, std::size_t index);
    void Remember(const RaffleBetItemData& data);

    UIScrollView* m_list = nullptr;
    std::vector<Entry> m_raffles;
};

}  // namespace Torvane::SDK

#pragma once

#include "game/adapter/ViewStatus.h"
#include "game/settle/SettleDataSource.h"
#include "game/viewkit/BaseView.h"

namespace SDKWrapper {

class BaseSettleHandler;

/// The reward of a chest or a passed level. The server has paid it by the time the view opens; the claim style's
/// handler offers to multiply it.
class SettleView final : public BaseView<SettleView> {
public:
    using DataSource = SettleDataSource;

    /// Reports `showSuccess` or `showFailed`; after a success, `giveUp` if the player declines, and then `destroy`.
    /// Fails while another settle waits for its answer.
    static void Show(SettleSourcePtr dataSource, OnStatusChanged onStatusChanged);
    /// The styles with large multiples start from a smaller award.
    static float GetDiscount(SettleType settleType);

    /// Without an award it shows only a way out.
    void Layout(SettleSourcePtr dataSource, OnStatusChanged onStatusChanged,
                const std::optional<Torvane::SDK::TvGameSettleData>& gameSettleData);
    void OnCloseCliced();
    void OnGiveUp();

private:
    void Start() override;

    void AddHandler(const Torvane::SDK::TvGameSettleData& gameSettleData);
    void ShowOccasion(bool levelPassed);

    SettleSourcePtr m_dataSource;
    OnStatusChanged m_onStatusChanged;
    BaseSettleHandler* m_settleHandler = nullptr;
};

}  // namespace SDKWrapper

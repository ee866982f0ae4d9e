#pragma once

#include "core/login/Vocabulary.h"
#include "frame/view/BaseController.h"
#include "rewardgames/chest/settle/BoxSettleView.h"

namespace Torvane::SDK {

class BoxSettleModel final : public PublishedModel<BoxSettleModel> {
public:
    eGameCode gameCode{};
};

/// The result dialog, in which every reward game ends.
class BoxSettleController final : public LayeredController<BoxSettleView> {
public:
    BoxSettleController();

    /// `adv` is the block of a successful end. `viewImp` hears `OnSettleCompleted` at once, and `OnDestroy` on the
    /// claim, before `ok` runs. `doubled` runs when the double is asked for. Those three may be absent, and may run
    /// after the opener's view has gone. A dialog that is open is refilled and keeps its earlier `ok` and `doubled`.
    void Show(DataSourcePtr source, const Adv& adv, DelegatePtr viewImp, platform::Action ok = {},
              platform::Action doubled = {});

    /// Whether the latest `Show` has handed the host a prop.
    bool HasAwardedProp() const { return mView && mView->HasAwardedProp(); }

    /// Asks the server to double the game of the latest `Show`.
    void sendGetDoubleData(std::function<void(const DoubledAwardInfo&)> act,
                           std::function<void(const std::string& reason)> failed) const;

private:
    DataSourcePtr dataSource;
};

}  // namespace Torvane::SDK

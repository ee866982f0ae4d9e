#pragma once

#include "cashout/tasks/gift/MDGPrizeWheelView.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

class MDGPrizeWheelController final : public LayeredController<MDGPrizeWheelView> {
public:
    MDGPrizeWheelController();

    /// `callback` runs when the wheel has stopped on the slice `target`. A wheel that is up is left as it is.
    void Show(const std::vector<MDGPrizeWheelItemData>& data, int target, platform::Action callback);
};

}  // namespace Torvane::SDK

#include "cashout/tasks/gift/MDGPrizeWheelController.h"

#include "frame/view/VPath.h"

namespace Torvane::SDK {

MDGPrizeWheelController::MDGPrizeWheelController() : LayeredController(VPath::MDGPrizeWheelView, ViewLayer::Middle) {}

void MDGPrizeWheelController::Show(const std::vector<MDGPrizeWheelItemData>& data, int target,
                                   platform::Action callback) {
    if (mView || !OpenWindow()) return;
    mView->InitWheelItems(data, target);
    mView->onSpinEnd.Add(std::move(callback));
}

}  // namespace Torvane::SDK

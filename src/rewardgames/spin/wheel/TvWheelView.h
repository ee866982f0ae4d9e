#pragma once

#include "rewardgames/spin/common/SpinEntrance.h"

namespace Torvane::SDK {

/// The game screen's button for the prize wheel, with a turning mark.
class TvWheelView final : public SpinEntrance {
public:
    TvWheelView();

private:
    void Awake() override;

    platform::Node* mPoint = nullptr;
};

}  // namespace Torvane::SDK

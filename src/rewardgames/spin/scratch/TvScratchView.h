#pragma once

#include "rewardgames/spin/common/SpinEntrance.h"

namespace Torvane::SDK {

/// The game screen's button for the scratch card.
class TvScratchView final : public SpinEntrance {
public:
    TvScratchView();
};

}  // namespace Torvane::SDK

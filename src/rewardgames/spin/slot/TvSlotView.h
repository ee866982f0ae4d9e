#pragma once

#include "rewardgames/spin/common/SpinEntrance.h"

namespace platform {
class Image;
}

namespace Torvane::SDK {

/// The game screen's button for the slot machine, with a small reel of its own. In a template: `<TvSlotView
/// value="0"/>`.
class TvSlotView final : public SpinEntrance {
public:
    TvSlotView();

private:
    void Configure(const platform::Attributes& attributes) override;
    void Awake() override;
    void TurnReel();

    platform::Image* mNum = nullptr;
    /// Where the reel goes next, in turns.
    float value = 0;
};

}  // namespace Torvane::SDK

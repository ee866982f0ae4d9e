#pragma once

#include "rewardgames/chest/entrances/BubbleGameView.h"
#include "rewardgames/chest/entrances/ChestEntrance.h"

namespace Torvane::SDK {

class BubbleGameModel final : public ChestEntranceModel {};

/// A bubble that waits where the host puts it, and comes back when its chest is declined.
class BubbleGameController final : public ChestEntrance {
public:
    BubbleGameController();

    /// `position` is in world units.
    void Show(platform::Vec2 position, const DelegatePtr& viewImp);
    /// In design pixels from the screen's top left, as the pointer is.
    void SetPosition(float x, float y);
    BubbleGameView* OpenWindow() override;

private:
    platform::Ref<BubbleGameView> mView;
};

}  // namespace Torvane::SDK

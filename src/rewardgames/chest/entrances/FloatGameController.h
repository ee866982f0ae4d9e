#pragma once

#include "rewardgames/chest/entrances/ChestEntrance.h"
#include "rewardgames/chest/entrances/FloatGameView.h"

namespace Torvane::SDK {

class FloatGameModel final : public ChestEntranceModel {
public:
    /// Throws before the controller has been made.
    static FloatGameModel& Inst() { return *platform::Slot<platform::Ref<FloatGameModel>>(); }
    void SetController(BaseController* c) override;

    /// Seconds; 0 or less for the usual time.
    float durationTime = 0;
    platform::PathType moveType = platform::PathType::CatmullRom;
    /// World units from the SDK's camera.
    std::vector<platform::Vec2> movePath;
};

/// A gift that flies across the screen, and leads to a chest when it is caught.
class FloatGameController final : public ChestEntrance {
public:
    FloatGameController();

    void Show(const DelegatePtr& viewImp);
    FloatGameView* OpenWindow() override;

    static void SetMoveTime(float time);
    static void SetMoveType(platform::PathType type);
    /// A path without points is ignored.
    static void SetMovePath(std::vector<platform::Vec2> points);
};

}  // namespace Torvane::SDK

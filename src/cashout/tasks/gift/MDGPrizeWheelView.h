#pragma once

#include "frame/view/BaseView.h"
#include "platform/base/Color.h"

namespace platform {
class Button;
}

namespace Torvane::SDK {

struct MDGPrizeWheelItemData {
    std::string text;
    platform::Color color;
};

/// A slice, which begins at its node's upright and runs anticlockwise.
class MDGPrizeWheelItem final : public platform::Component {
public:
    void Init(const MDGPrizeWheelItemData& data, float degrees);
};

/// Spins once, and stops with its target under the pointer.
class MDGPrizeWheelView final : public View::BaseView {
public:
    platform::Signal<> onSpinEnd;

    /// Shows at most a dozen slices; the `target` slice is among them.
    void InitWheelItems(std::vector<MDGPrizeWheelItemData> data, int target);

private:
    static constexpr int m_NumberOfSpin = 8;
    static constexpr float m_TimeOfSpin = 6;

    void Awake() override;
    void Spin();

    platform::Node* m_wheel = nullptr;
    platform::Button* m_spinButton = nullptr;
    int m_SpinTarget = 0;
    float m_AngleStep = 0;
};

}  // namespace Torvane::SDK

#pragma once

#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// The game screen's button for the prize wheel, with a turning mark.
class TvWheelView final : public platform::Component {
public:
    void OnOpenBtnClick();

private:
    void Awake() override;

    platform::Node* mPoint = nullptr;
};

}  // namespace Torvane::SDK

#pragma once

#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// The game screen's button for the scratch card.
class TvScratchView final : public platform::Component {
public:
    void OnOpenBtnClick();

private:
    void Awake() override;
};

}  // namespace Torvane::SDK

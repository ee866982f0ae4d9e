#pragma once

#include "rewardgames/chest/entrances/ChestEntrance.h"

namespace Torvane::SDK {

class PopGameModel final : public ChestEntranceModel {};

/// The automatic chest, which comes up without a tap.
class PopGameController final : public ChestEntrance {
public:
    PopGameController();

    /// The chest runs under `gamecode` from now on.
    void Show(eGameCode gamecode, const DelegatePtr& viewImp);

private:
    std::optional<ChestRules::Refusal> FindConflict(float countdown) const override;
};

}  // namespace Torvane::SDK

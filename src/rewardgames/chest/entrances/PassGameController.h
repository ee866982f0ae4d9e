#pragma once

#include "rewardgames/chest/entrances/ChestEntrance.h"

namespace Torvane::SDK {

class PassGameModel final : public ChestEntranceModel {};

/// A chest under a title, for a level that was passed.
class PassGameController final : public ChestEntrance {
public:
    PassGameController();

    void Show(const std::string& title, const DelegatePtr& viewImp);

private:
    std::optional<ChestRules::Refusal> FindConflict(float countdown) const override;
};

}  // namespace Torvane::SDK

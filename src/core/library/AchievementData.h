#pragma once

#include <vector>

#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

/// The scores at which the host may offer an achievement award.
struct AchievementConfig {
    /// `Unknown` when all went well.
    ResultType code = ResultType::Unknown;
    std::vector<int> arry;
    int rewardIcon = 0;
};

struct AchievementAward {
    /// The asset type, 0 coins or 8 cash; for a prop, its id.
    int type = 0;
    /// With the double's amount, if it was doubled.
    float total = 0;
};

/// What an achievement has paid, told when its window closes.
struct AchievementBackData {
    AchievementAward reward;
    int rewardIcon = 0;
};

}  // namespace Torvane::SDK

#pragma once

#include "core/library/Callbacks.h"
#include "core/library/TvGameData.h"
#include "game/adapter/ViewStatus.h"
#include "game/config/RewardConfig.h"

namespace platform {
class Node;
}

namespace Lumo {
class DotCtrl;
}

namespace SDKWrapper {

/// Holds the remote configuration, and decides by it which of the board's moments bring a reward.
class SDKMgr {
public:
    /// Absent until a fetch has brought one that parses.
    static std::optional<RewardConfig>& rewardConfig();
    /// What the cash gun shows and settles next, converted for display.
    static std::optional<Torvane::SDK::TvGameAward>& autoGamePreAward();

    static void FetchRewardConfig(Torvane::SDK::FlagCallback completeAction);
    static void FetchAutoGame(Torvane::SDK::FlagCallback completedAction = {});

    /// Draws the claim style for passing that level.
    static SettleType GenerateSettleType(int currentLevel);
    static void ShowPassView(int currentLevel, OnStatusChanged onStatusChanged);
    /// May put a chest bubble on the dot, under `parent`.
    static void ShowPopView(int currentLevel, Lumo::DotCtrl* dot, platform::Node* parent,
                            OnStatusChanged onStatusChanged = {});
    /// Opens the reward game that is due at a dot power or a level, once for each. True when it took the moment, even
    /// if the game then fails to show.
    static bool ShowRewardGameBeforLayout(int level);

private:
    class SettleDataSourceImp4Pass;

    std::optional<RewardConfig> m_rewardConfig;
    std::optional<Torvane::SDK::TvGameAward> m_autoGamePreAward;
    SettleType m_settleType = SettleType::Normal;
};

}  // namespace SDKWrapper

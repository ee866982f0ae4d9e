#pragma once

#include <string>

#include "core/library/TvGameData.h"
#include "game/config/RewardConfig.h"

namespace SDKWrapper {

/// What a settle is for. The settle keeps it, so it may outlive whatever asked.
class SettleDataSource {
public:
    virtual ~SettleDataSource() = default;

    /// Goes into the names of the tracked events.
    virtual std::string GetPrefix() const = 0;
    virtual SettleType GetSettleType() const = 0;
    virtual std::string GetGameCode() const = 0;
    /// Once, as the view closes, with the award as it was multiplied.
    virtual void OnSettleCompleted(const std::optional<Torvane::SDK::TvGameAward>& award) = 0;
};

}  // namespace SDKWrapper

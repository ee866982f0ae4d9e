#pragma once

#include <string>

#include "core/library/TvGameData.h"
#include "game/config/RewardConfig.h"
#include "platform/base/Geometry.h"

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

protected:
    /// Into the balance widget, from a point in world units.
    static void FlyIn(const Torvane::SDK::TvGameAward& award, platform::Vec2 from);
};

using SettleSourcePtr = std::shared_ptr<SettleDataSource>;

}  // namespace SDKWrapper

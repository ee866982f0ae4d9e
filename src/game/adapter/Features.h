#pragma once

#include <functional>
#include <map>

#include "core/entrance/TvEntrance.h"
#include "frame/delegate/ViewDelegare.h"

namespace SDKWrapper {

/// Everything that the reward layer asks of the reward games and cash-out programs above it.
struct Features {
    /// Those of this run, which a test may replace.
    static Features& Instance();

    Features();

    std::map<Torvane::SDK::TvEntrance::EntranceType, std::function<void(const Torvane::SDK::DelegatePtr&)>> show;
    std::function<bool()> hasSignInToday;
    /// Has the floating gift begin its game with the server. The facade has no such entry, so its controller sets this.
    platform::Action beginFloatGame;
};

}  // namespace SDKWrapper

#pragma once

#include <functional>

namespace Torvane::SDK {

/// What a partner's page tells the icon that opened it.
struct RecruitOutcome {
    static constexpr int kJoined = 0;
    static constexpr int kNotJoined = 1;

    using Callback = std::function<void(int)>;
};

}  // namespace Torvane::SDK

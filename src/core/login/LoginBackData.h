#pragma once

#include <string>

namespace Torvane::SDK {

/// How signing in ended. A failure carries only its code.
struct LoginBackData {
    static constexpr int kSignedIn = 0;
    static constexpr int kNotConfigured = -1;
    static constexpr int kFailed = 1;

    int code = kSignedIn;
    double balance_coin = 0;
    /// Already converted for display.
    double balance_cash = 0;
    /// 1 for a rewarded user.
    int identity = 0;
    std::string serverTime;
    int active_days = 0;
    std::string userId;
    int register_days = 0;
};

}  // namespace Torvane::SDK

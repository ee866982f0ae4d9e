#pragma once

#include <string>

#include "frame/util/Singletion.h"

namespace Torvane::SDK {

enum class adType;

/// Counts the ads that were shown, for the attribution service and for the game server.
class Statistics : public Singletion<Statistics> {
public:
    // What happened to the ad.
    static constexpr int kFailed = 0;
    static constexpr int kClosed = 1;
    static constexpr int kClicked = 2;

    Statistics();

    /// Without a game code the ad is only counted.
    static void SendData(const std::string& gameCode, adType adtype, int type);
    void StatisticsAds(int type);

private:
    int m_successTimes;
};

}  // namespace Torvane::SDK

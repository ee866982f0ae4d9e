#include "core/tracking/Statistics.h"

#include "core/ads/adType.h"
#include "core/login/SaveKey.h"
#include "core/server/ServerNet.h"
#include "core/server/StatRecords.h"
#include "core/tracking/AppsFlyerAdapter.h"
#include "frame/log/TvDebug.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"

namespace Torvane::SDK {
namespace {

/// The attribution service hears of each of the first few ads, and then of every so many.
constexpr int kMilestone = 5;

}  // namespace

Statistics::Statistics() : m_successTimes(platform::ThePrefs().GetInt(SaveKey::AdSuccessTimes)) {}

void Statistics::SendData(const std::string& gameCode, adType adtype, int type) {
    Inst().StatisticsAds(type);
    if (gameCode.empty()) return;
    const SendStatisticsData data{.game = gameCode,
                                  .statistics = {.video = adtype == adType::rewardedVideo ? 1 : 0,
                                                 .interstitial = adtype == adType::interstittial ? 1 : 0,
                                                 .type = type}};
    ServerNet::SendStatistics(platform::ToJson(data), [](int code) {
        TvDebug::Log(code == 0 ? "Statistics->广告统计上传成功" : "Statistics->广告统计上传失败",
                     ColorType::Statistics);
    });
}

void Statistics::StatisticsAds(int type) {
    if (type != kClosed) return;
    platform::ThePrefs().SetInt(SaveKey::AdSuccessTimes, ++m_successTimes);
    if (m_successTimes <= kMilestone || m_successTimes % kMilestone == 0) {
        AppsFlyerAdapter::Track(platform::Format("ad_show_{0}", m_successTimes));
    }
    TvDebug::Log(platform::Format("TvSDK->Statistics->广告次数:{0}", m_successTimes), ColorType::Statistics);
}

}  // namespace Torvane::SDK

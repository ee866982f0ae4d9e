#include "core/ads/ISVideoAdapter.h"

#include "core/ads/AdEventTracker.h"
#include "core/ads/AdSupport.h"
#include "core/tracking/Statistics.h"
#include "frame/net/HttpProcess.h"
#include "platform/services/Services.h"

namespace Torvane::SDK {

using namespace platform;

void ISVideoAdapter::Init() {
    auto& events = TheAds().video;
    events.availabilityChanged.Add(this, [](bool on) { ads::Log("ISVideoAdapter->available:" + DefaultText(on)); });
    events.showFailed.Add(this, &ISVideoAdapter::OnShowFailed);
    events.opened.Add(this, &ISVideoAdapter::OnOpened);
    events.opened.Add(this, &ISVideoAdapter::OnShown);
    events.started.Add(this, [this] { m_adIsPlaying = true; });
    events.clicked.Add(this, &ISVideoAdapter::OnClicked);
    events.ended.Add(this, [] { ads::Log("ISVideoAdapter->ended"); });
    events.rewarded.Add(this, &ISVideoAdapter::OnRewarded);
    events.closed.Add(this, &ISVideoAdapter::OnClosed);
}

bool ISVideoAdapter::IsAvailable() const {
    return ads::InEditor() || TheAds().HasVideo();
}

void ISVideoAdapter::Show(AdRequest request) {
    m_request = request;
    m_hasReward = m_hasClosed = false;
    m_grace = {};  // not cancelled: the earlier caller still has buttons to unlock
    if (ads::InEditor()) {
        ads::Tell(request.onShow);
        ads::Tell(request.onHide);
        ads::Tell(request.onReward);
        return;
    }
    if (!IsAvailable()) return Refuse(request);

    TheAds().ShowVideo();
    AdEventTracker::Ad_Touch_Off_Video(request.sceneId, AdEventTracker::kAccepted);
    NoteShowStarted();
}

void ISVideoAdapter::Refuse(const AdRequest& request) {
    ads::Log("没有视频广告");
    ads::Tell(request.onFail, kNoAdsToShow);
    AdEventTracker::Ad_Touch_Off_Video(request.sceneId, AdEventTracker::kRefused,
                                       HttpProcess::NetAvailable() ? "没有激励视频" : AdEventTracker::kNoNetwork);
}

void ISVideoAdapter::OnRewarded() {
    AdEventTracker::TrackRewardEvent(m_request.sceneId, adType::rewardedVideo);
    m_hasReward = true;
    m_grace.Cancel();
    if (m_hasClosed) ads::Tell(std::exchange(m_request.onReward, {}));
}

void ISVideoAdapter::OnClosed() {
    m_adIsPlaying = false;
    m_hasClosed = true;

    // All is settled before anyone hears of it, since a hearer may ask for the next video.
    const std::string gameCode = m_request.gameCode;
    const Action reward = m_hasReward ? std::exchange(m_request.onReward, {}) : Action();
    if (!m_hasReward && m_request.onClosedEarly) {
        m_grace = TheScheduler().After(RealSeconds(kRewardGraceSeconds), std::exchange(m_request.onClosedEarly, {}));
    }

    ads::Tell(m_request.onHide);
    ads::Tell(reward);
    ads::Tell(m_playStateBack, false);
    Statistics::SendData(gameCode, adType::rewardedVideo, Statistics::kClosed);
}

}  // namespace Torvane::SDK

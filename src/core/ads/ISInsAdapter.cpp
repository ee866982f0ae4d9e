#include "core/ads/ISInsAdapter.h"

#include "core/ads/AdEventTracker.h"
#include "core/ads/AdSupport.h"
#include "core/tracking/Statistics.h"
#include "frame/net/HttpProcess.h"
#include "platform/services/Services.h"

namespace Torvane::SDK {

using platform::TheAds;

void ISInsAdapter::Init() {
    auto& events = TheAds().interstitial;
    events.ready.Add(this, [] { ads::Log("ISInsAdapter->ready"); });
    events.loadFailed.Add(
        this, [](const platform::AdError& error) { ads::Log("ISInsAdapter->load failed:" + error.Text()); });
    events.showSucceeded.Add(this, &ISInsAdapter::OnShown);
    events.showFailed.Add(this, &ISInsAdapter::OnShowFailed);
    events.opened.Add(this, &ISInsAdapter::OnOpened);
    events.clicked.Add(this, &ISInsAdapter::OnClicked);
    events.closed.Add(this, &ISInsAdapter::OnClosed);
}

bool ISInsAdapter::IsAvailable() const {
    return ads::InEditor() || TheAds().HasInterstitial();
}

void ISInsAdapter::Show(AdRequest request) {
    m_request = request;
    if (ads::InEditor()) {
        ads::Tell(request.onShow);
        ads::Tell(request.onHide);
        return;
    }
    if (!IsAvailable()) return Refuse(request);

    TheAds().ShowInterstitial();
    AdEventTracker::Ad_Touch_Off_Inter(request.sceneId, AdEventTracker::kAccepted);
    NoteShowStarted();
}

void ISInsAdapter::Refuse(const AdRequest& request) {
    constexpr const char* kNoInterstitial = "没有插屏广告";
    ads::Log(kNoInterstitial);
    ads::Tell(request.onFail, kNoAdsToShow);

    const bool online = HttpProcess::NetAvailable();
    AdEventTracker::Ad_Touch_Off_Inter(request.sceneId, AdEventTracker::kRefused,
                                       online ? kNoInterstitial : AdEventTracker::kNoNetwork);
    if (online) TheAds().LoadInterstitial();
}

void ISInsAdapter::OnClosed() {
    const AdRequest request = m_request;
    m_adIsPlaying = false;
    ads::Tell(request.onHide);
    ads::Tell(m_playStateBack, false);
    TheAds().LoadInterstitial();
    Statistics::SendData(request.gameCode, adType::interstittial, Statistics::kClosed);
}

}  // namespace Torvane::SDK

#include "core/ads/ISBannerAdapter.h"

#include "core/ads/AdEventTracker.h"
#include "core/ads/AdSupport.h"
#include "frame/net/HttpProcess.h"
#include "platform/services/Services.h"

namespace Torvane::SDK {

using platform::TheAds;

void ISBannerAdapter::Init() {
    auto& events = TheAds().banner;
    events.loaded.Add(this, &ISBannerAdapter::OnLoaded);
    events.loadFailed.Add(this, &ISBannerAdapter::OnLoadFailed);
    events.clicked.Add(this, [this] { AdEventTracker::TrackClickEvent(m_sceneId, adType::banner); });
    events.screenPresented.Add(this, [] { ads::Log("ISBannerAdapter->screen presented"); });
    events.screenDismissed.Add(this, [] { ads::Log("ISBannerAdapter->screen dismissed"); });
    events.leftApplication.Add(this, [] { ads::Log("ISBannerAdapter->left application"); });
}

void ISBannerAdapter::Show(AdRequest request) {
    m_sceneId = request.sceneId;
    m_onHide = request.onHide;
    if (ads::InEditor()) {
        ads::Tell(request.onShow);
        ads::Tell(request.onHide);
        return;
    }
    if (!HttpProcess::NetAvailable()) {
        AdEventTracker::Ad_Touch_Off_Banner(request.sceneId, AdEventTracker::kRefused, AdEventTracker::kNoNetwork);
        ads::Tell(request.onFail, "network error");
        return;
    }

    m_showIntent = true;
    if (m_created) {
        TheAds().DisplayBanner();
        ReportShown();
    } else {
        loadBanner();
    }
    AdEventTracker::Ad_Touch_Off_Banner(request.sceneId, AdEventTracker::kAccepted);
    ads::Tell(request.onShow);
}

void ISBannerAdapter::Hide() {
    // A listener that has put the banner away for a while must not bring it back once its screen has given it up.
    if (!m_showIntent) ads::Tell(m_playStateBack, false);
    TakeDown();
}

void ISBannerAdapter::TakeDown() {
    if (m_created) TheAds().HideBanner();
    m_showIntent = false;
    ads::Tell(m_onHide);
    ads::Log("ISBannerAdapter->广告隐藏成功");
}

void ISBannerAdapter::Destroy() {
    if (!m_created) return ads::Log("ISBannerAdapter->删除失败，广告未展示");
    TheAds().DestroyBanner();
    m_created = m_showIntent = false;
    ads::Log("ISBannerAdapter->广告删除成功");
}

void ISBannerAdapter::loadBanner() {
    if (std::exchange(m_isLoading, true)) return;
    TheAds().LoadBanner();
    ads::Log("ISBannerAdapter->加载Banner广告");
}

void ISBannerAdapter::ReportShown() {
    AdEventTracker::TrackShowCompleteEvent(m_sceneId, adType::banner);
    ads::Tell(m_playStateBack, true);
}

void ISBannerAdapter::OnLoaded() {
    m_isLoading = false;
    m_created = true;
    ads::Log("ISBannerAdapter->Banner广告加载成功");
    if (m_showIntent) {
        ReportShown();
    } else {
        TakeDown();
    }
}

void ISBannerAdapter::OnLoadFailed(const platform::AdError& error) {
    m_isLoading = false;
    ads::Tell(m_playStateBack, false);
    AdEventTracker::TrackShowFailEvent(m_sceneId, adType::banner, "加载失败");
    ads::Log("ISBannerAdapter->Banner广告加载失败:" + error.Text());
}

}  // namespace Torvane::SDK

/*
 * Shared reactions to the life of a full-screen ad, from its start to a click or a failure. They
 * read the scene, game code and callbacks from m_request, so that must hold the current request
 * before any of them runs.
 */
#include "core/ads/FullScreenAdapter.h"

#include "core/ads/AdEventTracker.h"
#include "core/ads/AdSupport.h"
#include "core/tracking/Statistics.h"

namespace Torvane::SDK {

void FullScreenAdapter::NoteShowStarted() {
    if (platform::TheEnvironment().kind == platform::PlatformKind::Android) m_showAndroidActivity = true;
}

void FullScreenAdapter::OnOpened() {
    m_adIsPlaying = true;
    AdEventTracker::TrackShowCompleteEvent(m_request.sceneId, m_type);
}

void FullScreenAdapter::OnShown() {
    m_adIsPlaying = true;
    ads::Tell(m_request.onShow);
    ads::Tell(m_playStateBack, true);
}

void FullScreenAdapter::OnShowFailed(const platform::AdError& error) {
    // Copied first, since onFail may ask for the next ad and replace m_request, while the tracking
    // below must still name the failed one.
    const AdRequest request = m_request;
    ads::Log(std::string(m_showFailure) + ':' + error.Text());
    ads::Tell(request.onFail, m_showFailure);
    AdEventTracker::TrackShowFailEvent(request.sceneId, m_type, error.Text());
    Statistics::SendData(request.gameCode, m_type, Statistics::kFailed);
}

void FullScreenAdapter::OnClicked() {
    AdEventTracker::TrackClickEvent(m_request.sceneId, m_type);
    Statistics::SendData(m_request.gameCode, m_type, Statistics::kClicked);
}

}  // namespace Torvane::SDK

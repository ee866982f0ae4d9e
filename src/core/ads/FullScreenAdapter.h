#pragma once

#include "core/ads/adType.h"
#include "core/ads/iAd.h"
#include "platform/services/AdNetwork.h"

namespace Torvane::SDK {

/// What the interstitial and the rewarded video have in common.
class FullScreenAdapter : public platform::Object, public virtual iAd {
public:
    bool IsPlaying() const override { return m_adIsPlaying; }
    void AddStateListener(AdStateListener action) override { m_playStateBack = std::move(action); }
    bool IsBackFromAndroidActivity() override { return std::exchange(m_showAndroidActivity, false); }

protected:
    /// `showFailure` is what the caller hears when the network cannot open its ad.
    FullScreenAdapter(adType type, const char* showFailure) : m_type(type), m_showFailure(showFailure) {}

    void NoteShowStarted();
    void OnOpened();
    void OnShown();
    void OnShowFailed(const platform::AdError& error);
    void OnClicked();

    AdRequest m_request;
    AdStateListener m_playStateBack;
    bool m_adIsPlaying = false;

private:
    adType m_type;
    const char* m_showFailure;
    bool m_showAndroidActivity = false;
};

}  // namespace Torvane::SDK

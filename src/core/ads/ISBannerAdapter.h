#pragma once

#include "core/ads/iAd.h"
#include "platform/services/AdNetwork.h"

namespace Torvane::SDK {

/// The banner. It is loaded by the first `Show`, and counts as playing for as long as it is wanted.
class ISBannerAdapter final : public platform::Object, public iBannerAds {
public:
    void Init() override;
    bool IsAvailable() const override { return true; }
    bool IsPlaying() const override { return m_showIntent; }
    void AddStateListener(AdStateListener action) override { m_playStateBack = std::move(action); }
    bool IsBackFromAndroidActivity() override { return false; }

    void Show(AdRequest request) override;
    void Hide() override;
    void Destroy() override;

private:
    void loadBanner();
    void TakeDown();
    void ReportShown();
    void OnLoaded();
    void OnLoadFailed(const platform::AdError& error);

    std::string m_sceneId;
    platform::Action m_onHide;
    AdStateListener m_playStateBack;
    bool m_isLoading = false;
    bool m_created = false;
    bool m_showIntent = false;
};

}  // namespace Torvane::SDK

#pragma once

#include "core/ads/FullScreenAdapter.h"

namespace Torvane::SDK {

/// Interstitials. The next one is loaded after every close and after a refused show; nothing retries by the clock.
class ISInsAdapter final : public FullScreenAdapter, public iInterstitialAd {
public:
    ISInsAdapter() : FullScreenAdapter(adType::interstittial, "插屏打开失败") {}

    void Init() override;
    bool IsAvailable() const override;
    void Show(AdRequest request) override;

private:
    static void Refuse(const AdRequest& request);
    void OnClosed();
};

}  // namespace Torvane::SDK

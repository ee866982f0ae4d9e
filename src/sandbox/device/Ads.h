#pragma once

#include <memory>

#include "platform/services/AdNetwork.h"
#include "sandbox/device/PhoneState.h"

namespace sandbox {

/// The ad network. It offers nothing until it is started, and ignores a show while an ad of that format is up.
class Ads final : public platform::AdNetwork {
public:
    explicit Ads(std::shared_ptr<PhoneState> state) : m_state(std::move(state)) {}

    void EnableClientCallbacks() override {}
    void CheckSetup() override {}
    void Start(const std::string& appKey) override;

    void LoadInterstitial() override;
    bool HasInterstitial() const override;
    void ShowInterstitial() override;

    bool HasVideo() const override;
    void ShowVideo() override;

    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

private:
    AdMode Mode() const { return m_state->switches.adMode; }
    bool HasAds() const;
    void ReportImpression(const char* format) const;

    std::shared_ptr<PhoneState> m_state;
};

}  // namespace sandbox

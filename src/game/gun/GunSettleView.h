#pragma once

#include "core/library/TvGameData.h"
#include "game/adapter/ViewStatus.h"
#include "game/viewkit/BaseView.h"

namespace SDKWrapper {

struct GunLevelConfig;

/// Offers what the gun has shot, for a video. Each opening is a point of experience for the gun, and one that brings
/// a new skin ends in the offer of that skin. Nothing but its own buttons closes it, and they wait for what is out.
class GunSettleView final : public BaseView<GunSettleView> {
public:
    /// The callback hears `showFailed` when there is nothing to offer; else `showSuccess`, `settleComplete` if the
    /// reward is granted, and `destroy`.
    static void Show(OnStatusChanged onStatusChanged);

private:
    void Start() override;

    static void Open(OnStatusChanged onStatusChanged);
    void Layout(OnStatusChanged onStatusChanged);
    /// True when that fills the bar.
    bool GainExperience(const GunLevelConfig& next);
    void ShowNextSkinTip();
    void PrepareNewSkin(const GunLevelConfig& next);
    void ShowAmounts(bool withExtra, float extraShare);

    void OnCliaimClicked();
    void Settle();
    void OnSettled(const std::optional<Torvane::SDK::TvGameSettleData>& data);
    void CreditExtra();
    void OnClaimFailed();
    void Grant();
    void OnGiveUpClicked();
    void OnCloseClicked();

    void OnGetNewGun();
    void OnNewGunGiveUp();
    void Dismiss();

    OnStatusChanged m_onStatusChanged;
    /// What is on offer, and what the server has paid for it.
    Torvane::SDK::TvGameAward m_award;
    std::optional<Torvane::SDK::TvGameAward> m_paid;
    /// In the units shown.
    float m_extraReward = 0;
    /// An ad or a request is out, or the view is on its way to the new skin.
    bool m_runing = false;
    bool m_needUpdateSkin = false;
    int m_preGunSkin = 0;
};

}  // namespace SDKWrapper

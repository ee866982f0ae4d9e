#pragma once

#include "game/adapter/ViewStatus.h"
#include "platform/scene/Node.h"

namespace SDKWrapper {

/// A bubble that credits a little cash or some coins when it is tapped.
class FreeBubbleCtrl final : public platform::Component {
public:
    /// `type` is the asset type. With `needIns` it pays more, and an interstitial follows. `onStatusChanged` hears
    /// `destroy` when the credit has been answered, whatever the answer.
    void Show(int type, int index, bool needIns, OnStatusChanged onStatusChanged);
    int Column() const { return m_index; }

private:
    void Awake() override;

    bool IsCoins() const;
    void OnReleased();
    void FlyIn(float amount) const;

    int m_currencyType = 0;
    int m_index = 0;
    bool m_ins = false;
    bool m_checkin = false;
    OnStatusChanged m_onStatusChanged;
};

}  // namespace SDKWrapper

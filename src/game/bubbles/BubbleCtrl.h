#pragma once

#include <vector>

#include "game/adapter/ViewStatus.h"
#include "game/config/RewardConfig.h"
#include "platform/scene/Node.h"

namespace Lumo {
class DotCtrl;
}

namespace SDKWrapper {

/// A chest that rides on a dot, until a tap or a merge opens it into a settle or a reward game.
class BubbleCtrl : public platform::Component {
public:
    /// The first entry that serves `level`, or null.
    static const SettleConfig* FindConfig(int level, const std::vector<SettleConfig>& configs);

    /// `onStatusChanged` hears `destroy` when what the bubble opened has closed. `level` and `autoOpen` do nothing.
    void Init(int level, Lumo::DotCtrl* dot, OnStatusChanged onStatusChanged, bool autoOpen);
    /// Does nothing while it is being opened.
    void OpenBox();
    bool IsOpening() const { return m_checkin; }

protected:
    void Awake() override;

private:
    class ChestSource;

    void OnReleased();
    void OpenSettle(SettleType type);
    OnStatusChanged Follow(OnStatusChanged then);

    platform::Ref<Lumo::DotCtrl> m_dot;
    OnStatusChanged m_onStatusChanged;
    bool m_checkin = false;
};

}  // namespace SDKWrapper

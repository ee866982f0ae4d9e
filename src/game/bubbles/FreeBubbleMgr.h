#pragma once

#include <array>

#include "game/adapter/ViewStatus.h"
#include "platform/scene/Node.h"

namespace SDKWrapper {

class FreeBubbleCtrl;

/// Floats small free rewards into the board's columns, at most one in each.
class FreeBubbleMgr : public platform::Component {
public:
    /// Throws in a scene without one.
    static FreeBubbleMgr& Instance();

    /// Offers the column `index` a bubble, which would start at the world height `posY`. The callback is never called.
    void Show(int index, float posY, const OnStatusChanged& onStatusChanged = {});

protected:
    void Awake() override;

private:
    /// In world units.
    static constexpr std::array kColumnX{-2.79f, -1.43f, 0.f, 1.37f, 2.79f};

    FreeBubbleCtrl* Launch(float x, float y);

    platform::Node* m_ori = nullptr;
    /// By column.
    std::array<platform::Ref<FreeBubbleCtrl>, kColumnX.size()> m_bubbleCtrls;
    /// Taps since the last bubble that brought an interstitial.
    int m_clickCount = 0;
};

}  // namespace SDKWrapper

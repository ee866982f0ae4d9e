#pragma once

#include <array>

#include "rewardgames/spin/common/SpinnerView.h"

namespace Torvane::SDK {

class SlotItem;

class GameSlotView final : public SpinnerView {
public:
    static constexpr int kReels = 3;

    /// Three equal symbols for a reward, and a near miss without one. An id that names no symbol wins on a random one.
    static std::array<int, kReels> PayLine(const Balances* reward);

private:
    void Awake() override;
    void Present(Adv block) override;
    void SpinBegin() override;

    void StopReels(const Adv& outcome);
    void Settle(Adv outcome);
    void BreakOff(const MsgAckRoot& reply);

    std::array<SlotItem*, kReels> cols{};
};

}  // namespace Torvane::SDK

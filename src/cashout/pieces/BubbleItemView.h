/*
 * Declares a bubble that relies on the panel for tap checks and reward display, and the row that
 * fills such bubbles and reports whether one is busy.
 */
#pragma once

#include "cashout/pieces/RewardBubble.h"

namespace Torvane::SDK {

class BubbleItem final : public RewardBubble {
private:
    bool TakesTaps() const override;
    void ShowReward(const AccountData& record) override;
};

/// The panel's row of bubbles.
class BubbleItemView final : public DataView<BubbleData> {
public:
    void _RefreshData(const BubbleData& data) override;
    bool IsBusy() const;

private:
    void _Init() override;

    std::vector<BubbleItem*> m_BubbleItems;
};

}  // namespace Torvane::SDK

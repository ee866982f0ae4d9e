#pragma once

#include "cashout/pieces/RewardBubble.h"
#include "cashout/pieces/RewardNotice.h"
#include "frame/view/BaseView.h"

namespace Torvane::SDK {

class TvBubbleItem final : public RewardBubble {
private:
    void OnPicked() override;
    void ShowReward(const AccountData& record) override;
};

class BubbleAccountItemView final : public RewardNotice {
private:
    void OnClaim() override;
};

/// One bubble that drifts over the game and bounces inside a box.
class TvFragmentBubbleView final : public View::BaseView {
public:
    /// The one made last; null once that is gone.
    static TvFragmentBubbleView* ins();

    using BaseView::Show;
    void Show(const BubbleItemData& data);
    void _RefreshData(const BubbleItemData& data);
    void ShowAccount(const AccountData& record);
    void HideItem();

protected:
    void Configure(const platform::Attributes& attributes) override;
    void Awake() override;
    void Update() override;

private:
    TvBubbleItem* mItem = nullptr;
    BubbleAccountItemView* m_AccountItemView = nullptr;
    /// World units a second.
    platform::Vec2 move{};
    // The box of the bubble's centre, in its parent's coordinates.
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
};

}  // namespace Torvane::SDK

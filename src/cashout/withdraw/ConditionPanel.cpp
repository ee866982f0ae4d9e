/*
 * Lists the conditions of a tier, one row each, with a title, a progress bar and the counts. Rows
 * are copied from a template when they run short and are kept for later showings: Show hides them
 * all, then fills as many as the tier has conditions.
 */
#include "cashout/withdraw/ConditionPanel.h"

#include "platform/graphics/Text.h"
#include "platform/text/Format.h"

namespace Torvane::SDK {

using namespace platform;

constexpr Vec2 kFullConditionBar{400, 16};

void ConditionItem::Awake() {
    progressImage = Find("track/progressImage");
    titleText = Find<Text>("titleText");
    progressText = Find<Text>("progressText");
}

void ConditionItem::SetData(const WithdrawCondition& condition) {
    titleText->SetText(condition.msg);
    // Nothing to do counts as done. The track cuts off a bar that runs past its ends.
    const float share =
        condition.target == 0 ? 1 : static_cast<float>(condition.status) / static_cast<float>(condition.target);
    // For 3 of 12 the share is 0.25, and the bar is 100 wide out of 400.
    progressImage->SetSize({share * kFullConditionBar.x, kFullConditionBar.y});
    progressText->SetText(Format("{0} / {1}", condition.status, condition.target));
}

void ConditionPanel::Awake() {
    BasePanel::Awake();
    oriObj = Find("**/oriObj");
}

void ConditionPanel::Show(const WithdrawLimitInfo& tier) {
    // Activates the node itself, without the base's slide and without DidShow. On the first
    // showing this also runs Awake, which finds the template that is copied below.
    GetNode()->SetActive(true);
    for (ConditionItem* row : conditionItems) row->GetNode()->SetActive(false);
    // Without extensions the panel stays open with no rows.
    if (!tier.extensions) return;

    const std::vector<WithdrawCondition>& conditions = tier.extensions->conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        // With two rows kept and five conditions, i = 2, 3 and 4 each add one row, so the index
        // below is in range.
        if (i == conditionItems.size()) conditionItems.push_back(oriObj->Copy()->Get<ConditionItem>());
        // Activated before it is filled, because SetData uses the parts that the row's Awake
        // finds.
        conditionItems[i]->GetNode()->SetActive(true);
        conditionItems[i]->SetData(conditions[i]);
    }
}

}  // namespace Torvane::SDK

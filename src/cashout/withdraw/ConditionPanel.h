#pragma once

#include "cashout/withdraw/BasePanel.h"
#include "core/server/WithdrawTiers.h"

namespace Torvane::SDK {

class ConditionItem final : public platform::Component {
public:
    void SetData(const WithdrawCondition& condition);

protected:
    void Awake() override;

private:
    platform::Node* progressImage = nullptr;
    platform::Text* titleText = nullptr;
    platform::Text* progressText = nullptr;
};

/// What the server asks of the player before it pays a tier.
class ConditionPanel final : public BasePanel {
public:
    using BasePanel::Show;
    void Show(const WithdrawLimitInfo& tier);

protected:
    void Awake() override;

private:
    platform::Node* oriObj = nullptr;
    std::vector<ConditionItem*> conditionItems;
};

}  // namespace Torvane::SDK

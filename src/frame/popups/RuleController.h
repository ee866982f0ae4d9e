#pragma once

#include "frame/popups/RuleView.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

class RuleModel final : public BaseModel {};

class RuleController final : public LayeredController<RuleView> {
public:
    RuleController();

    void Show(int total);
};

}  // namespace Torvane::SDK

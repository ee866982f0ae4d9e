#include "frame/popups/RuleController.h"

#include "frame/view/VPath.h"

namespace Torvane::SDK {

RuleController::RuleController() : LayeredController(VPath::RuleView, ViewLayer::Middle) {
    SetModel<RuleModel>();
}

void RuleController::Show(int total) {
    if (OpenWindow()) mView->Show(total);
}

}  // namespace Torvane::SDK

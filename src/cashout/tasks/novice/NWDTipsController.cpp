/*
 * Shows the confirmation of the novice withdrawal; its continue button closes the window and then
 * reports a close by the user to the delegate that came with Show.
 */
#include "cashout/tasks/novice/NWDTipsController.h"

#include "cashout/tasks/common/TaskProgram.h"
#include "frame/view/VPath.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

void NWDTipsView::Awake() {
    Find<platform::Button>("Main/continueBtn")->onClick.Add(this, [this] {
        Close();
        ReportClosed(mViewImp, DismissReason::UserClose);
    });
}

void NWDTipsView::Show(DelegatePtr viewImp) {
    // Stored before the window is shown, so the button's handler finds it.
    mViewImp = std::move(viewImp);
    Show();
}

NWDTipsController::NWDTipsController() : LayeredController(VPath::NWDTipsView, ViewLayer::Middle) {}

void NWDTipsController::Show(DelegatePtr viewImp) {
    if (OpenWindow()) mView->Show(std::move(viewImp));
}

}  // namespace Torvane::SDK

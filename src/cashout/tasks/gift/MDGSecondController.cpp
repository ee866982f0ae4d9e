#include "cashout/tasks/gift/MDGSecondController.h"

#include "cashout/tasks/gift/MDGMainTaskController.h"
#include "cashout/tasks/gift/MDGModel.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

void MDGSecondView::Awake() {
    MDGPoolView::Awake();
    Find<platform::Button>("Main/Clam")->onClick.Add([] {
        Global::GetController<MDGSecondController>().ClaimBtnOnClick();
    });
}

MDGSecondController::MDGSecondController() : MDGPoolController(VPath::MDGSecondView) {}

void MDGSecondController::Show(DelegatePtr viewImp) {
    mViewImp = std::move(viewImp);
    OpenWindow();
    SetBonus(MDGModel::Inst().Bonus());
    SetContribution(MDGModel::Inst().DisplayCash());
}

void MDGSecondController::ClaimBtnOnClick() {
    Close();
    Global::GetController<MDGMainTaskController>().Show(mViewImp);
}

}  // namespace Torvane::SDK

#include "cashout/tasks/gift/MDGStartTaskController.h"

#include "cashout/tasks/gift/MDGController.h"
#include "cashout/tasks/gift/MDGTime.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

void MDGStartTaskView::Awake() {
    MDGPoolView::Awake();
    Find<Button>("Main/Clam")->onClick.Add([] { Global::GetController<MDGStartTaskController>().ClaimBtnOnClick(); });
}

MDGStartTaskController::MDGStartTaskController() : MDGPoolController(VPath::MDGStartTaskView) {}

void MDGStartTaskController::Show(DelegatePtr viewImp) {
    OpenWindow();
    SetBonus(MDGModel::Inst().Bonus());
    mViewImp = std::move(viewImp);
}

void MDGStartTaskController::ClaimBtnOnClick() {
    BaseController::Close();

    MDGModel& model = MDGModel::Inst();
    const DateTime now = MDGTime::Inst().CurTime();
    model.SetIsStart(true);
    model.SetStartDateTime(now);
    model.SetEndDateTime(now.AddHours(model.MDGDurationHours));
    Global::GetController<MDGController>().MDGClaim();
}

void MDGStartTaskController::Close() {
    BaseController::Close();
    ReportClosed(mViewImp, DismissReason::UserClose);
}

}  // namespace Torvane::SDK

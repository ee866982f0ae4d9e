/*
 * Carries changes between the model and the task list. Progress redraws the row and then checks
 * for completion, while switching a task on or off redraws the row alone, since that does not
 * change what is finished.
 */
#include "cashout/tasks/novice/NWDMainTaskController.h"

#include "cashout/tasks/novice/NWDController.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/delegate/ViewImp.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"

namespace Torvane::SDK {

NWDMainTaskController::NWDMainTaskController() : LayeredController(VPath::NWDMainTaskView, ViewLayer::Middle) {}

void NWDMainTaskController::Show(DelegatePtr viewImp) {
    if (ActiveWindow()) mView->InitTask(NWDModel::Inst().Tasks(), std::move(viewImp));
}

void NWDMainTaskController::SetTaskState(const std::string& id, bool state) {
    NWDModel::Inst().SetTaskState(id, state);
    TaskFinishCallback(id);
}

void NWDMainTaskController::TaskFinish(const std::string& id) {
    TaskFinishCallback(id);
    TaskDoneOver();
}

void NWDMainTaskController::TaskFinishCallback(const std::string& id) {
    const NWDTaskData* task = NWDModel::Inst().FindTask(id);
    // With the list closed or the id unknown there is no row to draw; the next Show fills the list
    // from the model.
    if (mView && task) mView->UpdateTaskItem(*task);
}

void NWDMainTaskController::TaskDoneOver() {
    NWDModel& model = NWDModel::Inst();
    NWDController& program = Global::GetController<NWDController>();
    const bool allDone = model.AllFinished();
    program.DoTaskFinish(allDone);
    if (!allDone) return;

    // The list opens by itself on the step from eTask to eWithdraw. Later updates find eWithdraw
    // and do not open it again.
    if (model.State() == NWDState::eTask) {
        AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_show);
        program.Show(std::make_shared<ViewImp>());
    }
    model.SetState(NWDState::eWithdraw);
}

}  // namespace Torvane::SDK

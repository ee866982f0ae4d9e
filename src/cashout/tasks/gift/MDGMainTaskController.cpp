#include "cashout/tasks/gift/MDGMainTaskController.h"

#include "cashout/tasks/gift/MDGController.h"
#include "cashout/tasks/gift/MDGTime.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"

namespace Torvane::SDK {

MDGMainTaskController::MDGMainTaskController()
    : MDGPoolController(VPath::MDGMainTaskView), m_model(SetModel<MDGTaskModel>()) {}

void MDGMainTaskController::Show(DelegatePtr viewImp) {
    if (!OpenWindow()) return;
    mView->InitTask(m_model.TaskMap(), std::move(viewImp));

    const MDGModel& stored = MDGModel::Inst();
    const auto end = stored.EndDateTime();
    if (stored.StartDateTime() && end) SetTimeSpan(end->SecondsSince(MDGTime::Inst().CurTime()));
    SetBonus(stored.Bonus());
    SetContribution(stored.DisplayCash());
}

void MDGMainTaskController::SetTimeSpan(double seconds) {
    if (mView) mView->SetTimeSpan(seconds);
}

void MDGMainTaskController::RefreshTask() {
    m_model.RefreshData();
    if (mView) mView->RefreshTask(m_model.TaskMap());
}

void MDGMainTaskController::TaskDoneCallback(const std::string& id) {
    Global::GetController<MDGController>().TaskDoneCallback(id);
    SetContribution(MDGModel::Inst().DisplayCash());
}

void MDGMainTaskController::TaskFinishCallback(const std::string& id) {
    const auto task = m_model.FindTask(id);
    if (mView && task) mView->UpdateTaskItem(task);
}

}  // namespace Torvane::SDK

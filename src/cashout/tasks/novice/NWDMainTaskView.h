#pragma once

#include "cashout/tasks/common/TaskRows.h"
#include "cashout/tasks/novice/NWDModel.h"
#include "core/library/TvWithdrawData.h"

namespace Torvane::SDK {

class NWDTaskItem final : public TaskRow {
public:
    void InitUI(const NWDTaskData& task);
};

class NWDMainTaskView final : public View::BaseView {
public:
    /// Hears from the cash-out window, also when the task list has gone.
    class NWDWithdrawRequest final : public RequestDelegate {
    public:
        void OnBegin() override {}
        void OnSuccess() override;
        void OnFailed(const std::string& errMsg) override;
    };

    /// The delegate of the latest filling of any task list.
    static DelegatePtr& mViewImp();

    /// Only this puts the withdraw button in the progress bar's place.
    void InitTask(const NWDTaskMap& taskMap, DelegatePtr viewImp);
    void UpdateTaskItem(const NWDTaskData& task);

private:
    void Awake() override;
    NWDTaskItem* RowAt(int index);
    void UpdateTaskOrder();
    void OfferWithdrawal(bool offered);

    void TaskBtnOnClick(const std::string& id);
    void CloseBtnOnClick();
    void WithdrawBtnOnClick();

    platform::Node* m_content = nullptr;
    TaskRows m_rows;
};

}  // namespace Torvane::SDK

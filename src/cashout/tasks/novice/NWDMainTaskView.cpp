/*
 * Draws the task list, its progress bar and the withdraw button, and handles the presses. InitTask
 * builds the rows and UpdateTaskItem redraws one of them; both end in UpdateTaskOrder, which sorts
 * the rows and sets the bar. The cash-out answers through NWDWithdrawRequest, which reaches the
 * windows through Global and the delegate through a shared slot, and so needs no pointer to this
 * view.
 */
#include "cashout/tasks/novice/NWDMainTaskView.h"

#include "cashout/tasks/novice/NWDController.h"
#include "cashout/tasks/novice/NWDMainTaskController.h"
#include "cashout/tasks/novice/NWDTipsController.h"
#include "cashout/withdraw/TvWithdrawController.h"
#include "cashout/withdraw/WithdrawType.h"
#include "core/ads/AdAdapter.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/animation/Entrance.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/view/Global.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kRowTemplate[] = "TvNWDView/Prefab/NWDTaskItem";

// Slot is told apart by type alone, so the delegate gets a type of its own and cannot collide with
// another slot for a DelegatePtr.
struct SharedDelegate {
    DelegatePtr viewImp;
};

NWDController& Program() {
    return Global::GetController<NWDController>();
}

}  // namespace

void NWDTaskItem::InitUI(const NWDTaskData& task) {
    static constexpr Faces kFaces{.open = "TvNWDView/Texture/TaskMainView/btn_yellow",
                                  .disabled = "TvNWDView/Texture/TaskMainView/btn_gray",
                                  .share = "TvNWDView/Texture/TaskMainView/share_yellow",
                                  .shareDisabled = "TvNWDView/Texture/TaskMainView/share_gray",
                                  .finished = "TvNWDView/Texture/TaskMainView/btn_done"};
    Draw({task.id, task.title, task.nowValue, task.target, task.IsDisabled, task.IsFinish}, kFaces);
}

DelegatePtr& NWDMainTaskView::mViewImp() {
    return Slot<SharedDelegate>().viewImp;
}

void NWDMainTaskView::Awake() {
    Find("Main")->GetOrAdd<TvViewEnterScale>();
    m_content = Find("Main/Scroll View/Viewport/Content");
    Find<Button>("Main/close")->onClick.Add(this, &NWDMainTaskView::CloseBtnOnClick);
    Find<Button>("Main/Withdraw_btn")->onClick.Add(this, &NWDMainTaskView::WithdrawBtnOnClick);
    // The bar shows first; InitTask swaps it for the button when the rows are finished.
    OfferWithdrawal(false);
    Find<Text>("Main/tips")->SetText(CashSentence("NovicePromise", NumberText(NWDModel::Inst().Amount())));
}

void NWDMainTaskView::InitTask(const NWDTaskMap& taskMap, DelegatePtr viewImp) {
    mViewImp() = std::move(viewImp);
    m_rows.Clear();
    for (const NWDTaskData& task : taskMap) {
        // The number of rows so far is the index of the next. A row that fails to load is not
        // counted, so the following task tries the same place.
        NWDTaskItem* row = RowAt(m_rows.Count());
        if (!row) continue;
        row->InitUI(task);
        // A row that is used again has the handler already.
        if (row->onTaskClick.IsEmpty()) row->onTaskClick.Add(this, &NWDMainTaskView::TaskBtnOnClick);
        m_rows.Add(*row);
    }
    UpdateTaskOrder();
    if (m_rows.FinishedCount() == m_rows.Count()) OfferWithdrawal(true);
}

NWDTaskItem* NWDMainTaskView::RowAt(int index) {
    // Rows from an earlier filling are used again: with 3 children and 5 tasks, two rows are
    // loaded.
    if (index < m_content->ChildCount()) return m_content->Child(index)->GetOrAdd<NWDTaskItem>();
    return Assets::LoadView<NWDTaskItem>(kRowTemplate, m_content);
}

void NWDMainTaskView::UpdateTaskItem(const NWDTaskData& task) {
    auto* row = m_rows.Find<NWDTaskItem>(task.id);
    // A task without a row is ignored, since rows are made in InitTask.
    if (!row) return;
    row->InitUI(task);
    m_rows.Update(*row);
    UpdateTaskOrder();
}

void NWDMainTaskView::UpdateTaskOrder() {
    m_rows.Order();
    const int finished = m_rows.FinishedCount();
    const int all = m_rows.Count();
    // Two of five gives 0.4 and "2/5". The divisor is at least 1, so an empty list gives 0 and not
    // a division by zero.
    Find<Image>("Main/Slider/fill")->SetFillAmount(static_cast<float>(finished) / static_cast<float>(std::max(all, 1)));
    Find<Text>("Main/Slider/SliderText")->SetText(Format("{0}/{1}", finished, all));
}

void NWDMainTaskView::OfferWithdrawal(bool offered) {
    Find("Main/Withdraw_btn")->SetActive(offered);
    Find("Main/Slider")->SetActive(!offered);
}

void NWDMainTaskView::TaskBtnOnClick(const std::string& id) {
    // This closes the list, so the handler goes on through Program and touches no member of the
    // view. The listeners hear true last, after the false that an opening gave them.
    Program().TaskBtnOnClick(id);
    Program().DoStateBack(true);
}

void NWDMainTaskView::CloseBtnOnClick() {
    TvAudio::Ins().Play2DSound(TvAudioRes::GameCancel());
    m_rows.Clear();
    // The view closes itself and does not use the program's Close, which would report
    // DeveloperClose for a press by the player.
    ReportClosed(mViewImp(), DismissReason::UserClose);
    Program().DoStateBack(true);
    Close();
}

void NWDMainTaskView::WithdrawBtnOnClick() {
    AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_click);
    // The list stays open behind the cash-out and is closed in OnSuccess, so a failure finds it
    // still there.
    TvWithdrawController::Show(WithdrawWay::Novice, NWDModel::Inst().Amount(), std::make_shared<NWDWithdrawRequest>());
    AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_processshow);
    TvBannerWrapper::RemoveBanner();
}

void NWDMainTaskView::NWDWithdrawRequest::OnSuccess() {
    Global::GetController<NWDMainTaskController>().Close();
    // The delegate is read from the slot, so it is the one from the latest filling even when the
    // list has been closed meanwhile.
    Global::GetController<NWDTipsController>().Show(mViewImp());
    Program().Finish();
    AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_success);
}

void NWDMainTaskView::NWDWithdrawRequest::OnFailed(const std::string& errMsg) {
    // A failure is just tracked; the tasks and the state stay as they are.
    AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_fail, {{"reason", errMsg}});
}

}  // namespace Torvane::SDK

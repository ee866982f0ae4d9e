#include "cashout/tasks/gift/MDGMainTaskView.h"

#include "cashout/tasks/gift/MDGController.h"
#include "cashout/tasks/gift/MDGMainTaskController.h"
#include "cashout/tasks/gift/MDGTime.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/view/Global.h"
#include "platform/graphics/Text.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

constexpr char kRowTemplate[] = "GameMultiDayGiftView/Prefab/MDGTaskItem";

void MDGTaskItem::Init(std::shared_ptr<const MDGTaskBase> task) {
    static constexpr Faces kFaces{.open = "GameMultiDayGiftView/Texture/TaskMainView/btn_yellow",
                                  .disabled = "GameMultiDayGiftView/Texture/TaskMainView/btn_gray",
                                  .share = "GameMultiDayGiftView/Texture/TaskMainView/btn_share",
                                  .shareDisabled = "GameMultiDayGiftView/Texture/TaskMainView/btn_gray",
                                  .finished = "GameMultiDayGiftView/Texture/TaskMainView/btn_done"};
    Data = std::move(task);
    Draw({Data->ID, Data->Title, Data->CurCount, Data->TargetCount, Data->IsDisabled, Data->IsFinish}, kFaces);
    Find<Text>("Image/TaskDisplayCash")->SetText("+" + NumberText(DisplayedCash(Data->DisplayValue)));
}

void MDGMainTaskView::Awake() {
    MDGPoolView::Awake();
    m_content = Find("Main/Scroll View/Viewport/Content");
    m_time = Find<Text>("Main/time");
    Find<Button>("Main/close")->onClick.Add(this, &MDGMainTaskView::CloseBtnOnClick);
}

void MDGMainTaskView::InitTask(const MDGTaskMap& taskMap, DelegatePtr viewImp) {
    mViewImp = std::move(viewImp);
    m_rows.Clear();
    m_content->DestroyChildren();
    for (const auto& task : taskMap) {
        auto* row = Assets::LoadView<MDGTaskItem>(kRowTemplate, m_content);
        if (!row) continue;
        row->Init(task);
        row->onTaskClick.Add(&Global::GetController<MDGController>(), &MDGController::TaskBtnOnClick);
        m_rows.Add(*row);
    }
    UpdateTaskOrder();
}

void MDGMainTaskView::RefreshTask(const MDGTaskMap& taskMap) {
    const TaskRows before = std::exchange(m_rows, {});
    for (const auto& task : taskMap) {
        auto* row = before.Find<MDGTaskItem>(task->ID);
        if (!row) continue;
        row->Init(task);
        m_rows.Add(*row);
    }
    UpdateTaskOrder();
}

void MDGMainTaskView::UpdateTaskItem(const std::shared_ptr<const MDGTaskBase>& task) {
    auto* row = m_rows.Find<MDGTaskItem>(task->ID);
    if (!row) return;
    row->Init(task);
    m_rows.Update(*row);
}

void MDGMainTaskView::SetTimeSpan(double seconds) {
    m_time->SetText(CountdownText(seconds));
}

void MDGMainTaskView::CloseBtnOnClick() {
    TvAudio::Ins().Play2DSound(TvAudioRes::GameCancel());
    Global::GetController<MDGMainTaskController>().Close();
    ReportClosed(mViewImp, DismissReason::UserClose);
}

}  // namespace Torvane::SDK

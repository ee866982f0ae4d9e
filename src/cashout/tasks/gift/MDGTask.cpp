#include "cashout/tasks/gift/MDGTask.h"

#include <algorithm>
#include <limits>

namespace Torvane::SDK {

MDGTaskBase::MDGTaskBase(MDGTaskData data) : Data(std::move(data)) {
    MDGTaskBase::_Init();
}

void MDGTaskBase::_Init() {
    ID = Data.id;
    Title = Data.title;
    TargetCount = Data.target;
    Value = Data.value;
    DisplayValue = Data.displayValue;
}

void MDGTaskBase::SetCurCount(int count) {
    if (!IsOpen) return;
    CurCount = count;
    IsFinish = count >= TargetCount;
}

void MDGTaskBase::Finish() {
    if (IsOpen) CountTo(std::int64_t{CurCount} + 1);
}

void MDGTaskBase::Finish(int value) {
    if (IsOpen) CountTo(value > 0 ? std::max(value, CurCount) : std::int64_t{CurCount} + value);
}

void MDGTaskBase::SetFinish(bool value) {
    if (!IsOpen) return;
    IsFinish = value;
    if (value) CurCount = TargetCount;
}

void MDGTaskBase::SetState(bool value) {
    IsOpen = value;
    IsDisabled = !value;
}

void MDGTaskBase::CountTo(std::int64_t count) {
    CurCount = static_cast<int>(std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), TargetCount));
    if (CurCount >= TargetCount) IsFinish = true;
}

std::shared_ptr<MDGTaskBase> MDGTaskFactory::Create(MDGTaskData data) {
    data.id = TaskIds::Normalize(data.id);
    if (data.id == MDGTaskConfig::Bubble_ID) return std::make_shared<MDGBubbleTask>(data);
    if (data.id == MDGTaskConfig::Float_ID) return std::make_shared<MDGFloatTask>(data);
    if (data.id == MDGTaskConfig::Eliminative_ID) return std::make_shared<MDGEliminativeTask>(data);
    if (data.id == MDGTaskConfig::Scratch_ID) return std::make_shared<MDGScratchTask>(data);
    if (data.id == MDGTaskConfig::Login_ID) return std::make_shared<MDGLoginTask>(data);
    if (data.id == MDGTaskConfig::Score_ID) return std::make_shared<MDGScoreTask>(data);
    if (data.id == MDGTaskConfig::Slots_ID) return std::make_shared<MDGSlotTask>(data);
    return std::make_shared<MDGTaskBase>(data);
}

}  // namespace Torvane::SDK

#pragma once

#include <memory>

#include "cashout/tasks/common/TaskIds.h"
#include "platform/json/Record.h"

namespace Torvane::SDK {

struct MDGTaskConfig : TaskIds {
    /// Fed by the host alone.
    static constexpr char Score_ID[] = "Score";
    static constexpr float MDGDurationHours = 72;
};

/// One task of the strategy's list.
struct MDGTaskData {
    std::string id;
    std::string title;
    /// Steps in one day.
    int target = 0;
    /// What a completion adds to the hidden sum that decides the ending.
    float value = 0;
    /// What it adds to the contribution that the player sees.
    float displayValue = 0;
    LUMO_FIELDS(id, title, target, value, displayValue)
};

/// A daily task and today's progress. One that is not open ignores every change to its progress.
class MDGTaskBase {
public:
    explicit MDGTaskBase(MDGTaskData data);
    virtual ~MDGTaskBase() = default;

    virtual void _Init();
    /// Unlike the steps, this can make a finished task unfinished.
    virtual void SetCurCount(int count);
    /// One step.
    virtual void Finish();
    /// A value above 0 is a total, which never lowers the count; any other is added to it.
    virtual void Finish(int value);
    virtual void SetFinish(bool value);
    virtual void SetDisabled(bool value) { IsDisabled = value; }
    virtual void SetState(bool value);

    MDGTaskData Data;
    std::string ID;
    std::string Title;
    int CurCount = 0;
    int TargetCount = 0;
    float Value = 0;
    float DisplayValue = 0;
    bool IsFinish = false;
    bool IsDisabled = false;
    bool IsOpen = true;

protected:
    /// No further than the target.
    void CountTo(std::int64_t count);
};

class MDGBubbleTask final : public MDGTaskBase {
    using MDGTaskBase::MDGTaskBase;
};

class MDGFloatTask final : public MDGTaskBase {
    using MDGTaskBase::MDGTaskBase;
};

class MDGEliminativeTask final : public MDGTaskBase {
    using MDGTaskBase::MDGTaskBase;
};

class MDGScratchTask final : public MDGTaskBase {
    using MDGTaskBase::MDGTaskBase;
};

class MDGLoginTask final : public MDGTaskBase {
    using MDGTaskBase::MDGTaskBase;
};

class MDGSlotTask final : public MDGTaskBase {
    using MDGTaskBase::MDGTaskBase;
};

class MDGScoreTask final : public MDGTaskBase {
public:
    using MDGTaskBase::Finish;
    using MDGTaskBase::MDGTaskBase;

    /// Follows the score up and down, open or not.
    void Finish(int value) override { CountTo(value); }
};

class MDGTaskFactory {
public:
    static std::shared_ptr<MDGTaskBase> Create(MDGTaskData data);
};

}  // namespace Torvane::SDK

#pragma once

#include "cashout/tasks/common/TaskProgram.h"
#include "platform/text/DateTime.h"

namespace Torvane::SDK {

/// The multi-day gift's stored state. Every read goes to the store; a date that cannot be read counts as absent.
class MDGModel final : public PublishedModel<MDGModel>, public TaskProgramModel {
public:
    float MDGDurationHours = 0;

    bool IsStart() const;
    void SetIsStart(bool started);
    std::optional<platform::DateTime> StartDateTime() const;
    void SetStartDateTime(platform::DateTime time);
    std::optional<platform::DateTime> EndDateTime() const;
    void SetEndDateTime(platform::DateTime time);
    /// Of the last tick since the start.
    std::optional<platform::DateTime> CurDateTime() const;
    void SetCurDateTime(platform::DateTime time);
    /// Whether a tick has reached the end, in this run or an earlier one.
    bool HasRunOut() const;

    /// The hidden sum that decides the ending.
    float RealCash() const;
    void SetRealCash(float cash);
    /// The contribution that the player sees.
    float DisplayCash() const;
    void SetDisplayCash(float cash);
    /// The prize pool.
    int Bonus() const;
    void SetBonus(int bonus);

    int GetTaskItemCount(const std::string& id) const;
    void SetTaskItemCount(const std::string& id, int count);

    bool TaskFinshed() const;
    void SetTaskFinshed(bool finished);
    /// The wheel has stopped.
    bool IsPrizeWheel() const;
    void SetIsPrizeWheel(bool stopped);
};

}  // namespace Torvane::SDK

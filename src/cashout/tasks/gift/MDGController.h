#pragma once

#include "cashout/tasks/gift/MDGModel.h"
#include "core/library/Callbacks.h"

namespace Torvane::SDK {

struct ExcitationRewardRes;

struct Grading3DayCountdownAward {
    /// Cash, in the server's units.
    float amount = 0;
    int extra = 0;
    std::string currency;
    int id = 0;
    int awardType = 0;
    LUMO_FIELDS(amount, extra, currency, id, awardType)
};

/// What the wheel pays.
struct Grading3DayCountdown {
    std::optional<Grading3DayCountdownAward> award;
    /// Goes back with the end request.
    int level = 0;
    /// 0 until the award is taken.
    int taked = 0;
    LUMO_FIELDS(award, level, taked)
};

/// The `extensions` of the grading game's block.
struct MDGGrading {
    std::vector<Grading3DayCountdown> grading__3DayCountdown;
    LUMO_FIELDS(grading__3DayCountdown)
};

/// The multi-day gift: 72 hours of daily tasks. A player who did enough of them, a core user, may then withdraw the
/// first small-amount tier; anyone else spins a wheel for the grading game's award.
class MDGController final : public TaskProgram {
public:
    static constexpr char MDGKey[] = "common_threedays";

    /// Is told the current time, the start and the end, on every tick since the start.
    using TimeListener = platform::Handler<platform::DateTime, platform::DateTime, platform::DateTime>;

    MDGController();

    /// Opens the window that fits the stored state.
    void Show(const DelegatePtr& viewImp);
    /// Closes every window of the program.
    void Close() override;

    /// `cb` hears true when the program initialises.
    void AddMDGStateListener(platform::Handler<bool> cb) { m_MDGStateCallback.Add(std::move(cb)); }
    void AddMDGDoneListener(platform::Handler<> cb) { m_MDGDoneCallback.Add(std::move(cb)); }
    void AddTimeListener(TimeListener callback) { m_TimeListener.Add(std::move(callback)); }

    // The host's ids are normalised.
    void TaskTurn(const std::string& taskId, bool open);
    void RegisterPlayAction(const std::string& taskId, platform::Action act);
    void UpdateProgress(const std::string& taskId, int value);

    /// Progress counts from the claim to the end, in a run in which the program has initialised.
    bool CanDoTask() const;
    /// `callback` first hears whether the step counts.
    void TaskFinish(const std::string& id, const FlagCallback& callback = {});
    void TaskFinish(const std::string& id, int value, const FlagCallback& callback = {});

    // What the windows report.
    void MDGClaim();
    void TaskBtnOnClick(const std::string& id);
    void TaskDoneCallback(const std::string& id);
    void MDGDoneCallback();

    /// Shows nothing to a core user, or without an award.
    void ShowPrizeWheel();

private:
    /// Where the request for the award came from.
    enum class ClaimSource { Tips, Opening };

    void Prepare() override;
    bool InitMDGTask();
    void LoadGrading();
    void OnGrading(const ExcitationRewardRes& reply);
    void LoadWithdrawData();
    void Initialize();

    void PrepareClock();
    void TimeCallback(platform::DateTime current);
    void UpdateSeconds(platform::DateTime current, platform::DateTime start, platform::DateTime end);
    void GrowPool(std::int64_t seconds);
    void NextDay();
    void CountActiveDays();

    void MDGEnd();
    void CloseTaskWindows();
    bool IsCoreUser() const;
    const Grading3DayCountdownAward* Award() const;
    void ShowResult();
    void OnWheelStopped(float amount);
    void ClaimFromTips();
    void ClaimAward(ClaimSource source);
    void OnAward(const ExcitationRewardRes& reply, ClaimSource source);

    MDGModel& m_model;
    platform::Signal<platform::DateTime, platform::DateTime, platform::DateTime> m_TimeListener;
    platform::Signal<bool> m_MDGStateCallback;
    platform::Signal<> m_MDGDoneCallback;
    std::optional<Grading3DayCountdown> m_MDGGrading3DayCountdown;
    bool m_CanDoTask = false;
    /// The end was reached in this run.
    bool m_MDGTimeEnd = false;
    /// A window was opened in this run.
    bool m_isOpened = false;
    bool m_claiming = false;
};

}  // namespace Torvane::SDK

#pragma once

#include <optional>

#include "core/entrance/TvEntrance.h"
#include "core/server/WithdrawTiers.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/log/ColorType.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

struct SDKConfigSetting;
struct WithdrawRecordResponse;

/// What the model of either program knows for one run.
struct TaskProgramModel {
    /// The gate and the server's checks were passed.
    bool isInit = false;
    /// The host asked for the program, whatever the settings say.
    bool AutoOpen = false;
};

/// A list of tasks that leads to a withdrawal. It stays dormant until a sign-in finds it switched on, unfinished and
/// offered by the server.
class TaskProgram : public BaseController {
public:
    /// The strategy group of both task lists.
    static constexpr char ABKey[] = "cashout";

    struct Rules {
        bool SDKConfigSetting::*setting;
        /// Any text under this key closes the program on this device.
        const char* finishKey;
        TvEntrance::EntranceType entrance;
        WithdrawTiers (*tiers)();
        /// The `tixianleixing` of the program's withdrawal, and the type that the cash-out window shows for it.
        int withdrawType;
        const char* bannerId;
        ColorType logCategory;
        // The log lines of the gate.
        const char* whenUnwanted;
        const char* whenFinished;
        const char* whenHidden;
        const char* whenWithoutTiers;
    };

    void SetAutoOpen(bool state);
    /// By the settings or by the host.
    bool IsWanted() const;
    bool IsEntranceOn() const;

    /// The "active_days" of the sign-in.
    static std::optional<int> ActiveDays();

protected:
    explicit TaskProgram(const Rules& rules) : m_rules(rules) {}

    template <class Model>
    Model& InstallModel() {
        Model& model = SetModel<Model>();
        m_state = &model;
        return model;
    }

    /// The start gate.
    void LoginABServerSuc();
    /// Behind the gate: reads the task list and asks the server whether this player may take part.
    virtual void Prepare() = 0;
    /// What `Show` does before the initialisation. Its caller hears nothing.
    void AskToOpen();

    /// Every value of that field of the strategy, in the server's order.
    static std::vector<std::string> StrategyValues(std::string_view key);
    /// Nothing, and a log line, for a text that is no JSON array of such tasks.
    template <class Task>
    std::optional<std::vector<Task>> ParseTaskList(std::string_view text) const {
        std::string error;
        auto tasks = platform::FromServerText<std::vector<Task>>(text, "The task list", &error);
        if (!tasks) Log("The task list cannot be read: " + error);
        return tasks;
    }
    /// Asks for the withdrawals that were made through this program.
    void FetchHistory(std::function<void(const WithdrawRecordResponse&)> act) const;
    void StoreFinished() const;

    void ShowBanner() const;
    /// Tells `viewImp`, which may be absent, that a window is up, and shows the banner until it hears of a closing.
    void ReportShown(const DelegatePtr& viewImp) const;
    static void ReportFailed(const DelegatePtr& viewImp, ResultType reason);
    void Log(std::string_view line) const;

    /// Of the latest `Show`.
    DelegatePtr mViewImp;

private:
    const Rules& m_rules;
    TaskProgramModel* m_state = nullptr;
};

/// `viewImp` may be absent. It is taken by value because its listeners may replace the caller's own.
void ReportClosed(DelegatePtr viewImp, DismissReason reason);

/// The term's text, with an amount of displayed cash for "{0}" and its currency's symbol for "{1}".
std::string CashSentence(std::string_view term, const std::string& amount);
/// From the server's units to those on screen.
float DisplayedCash(float amount);
/// As it is displayed; 0 without a tier.
float FirstTotal(const WithdrawTiers& tiers);

}  // namespace Torvane::SDK

/*
 * Holds the novice tasks and the program's state, and keeps both in the preferences. InitTask
 * merges the server's list with the stored progress, and Advance changes a task, stores the table
 * and announces a task that has just been finished. The state is not cached: State reads it from
 * the preferences at each call.
 */
#include "cashout/tasks/novice/NWDModel.h"

#include <limits>

#include "core/login/LoginUserInfo.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/popups/GameToastController.h"
#include "frame/view/Global.h"
#include "platform/storage/Prefs.h"

namespace Torvane::SDK {

using namespace platform;

constexpr char kStateKey[] = "NWD_STATE_INFO";
constexpr char kTasksKey[] = "NWD_TASK_INFO";
constexpr float kToastSeconds = 2;

void NWDTaskData::CountTo(std::int64_t count) {
    if (IsDisabled) return;
    // The count is wider than an int, so a large sum is cut to the target and does not wrap: 7
    // with a target of 5 gives 5 and finishes the task.
    nowValue = static_cast<int>(std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), target));
    if (nowValue >= target) IsFinish = true;
}

float NWDModel::Amount() const {
    return FirstTotal(LoginUserInfo::noviceWithdrawDatas());
}

NWDState NWDModel::State() const {
    // A missing or unreadable entry counts as a program that has not started.
    return FromJson<NWDState>(ThePrefs().GetString(kStateKey)).value_or(NWDState::eStart);
}

void NWDModel::SetState(NWDState state) {
    ThePrefs().SetString(kStateKey, NameOf(state));
    ThePrefs().Save();
}

NWDTaskData* NWDModel::FindTask(const std::string& id) {
    const auto found = std::ranges::find(mTaskDic, id, &NWDTaskData::id);
    return found != mTaskDic.end() ? &*found : nullptr;
}

bool NWDModel::AllFinished() const {
    // The check for an empty list is needed because all_of is true when there is nothing to test.
    return !mTaskDic.empty() && std::ranges::all_of(mTaskDic, &NWDTaskData::IsFinish);
}

void NWDModel::InitTask(const std::vector<NWDTaskData>& list) {
    for (NWDTaskData task : list) {
        task.id = Normalize(task.id);
        // A known id is overwritten in place and so keeps its position; of two equal ids in the
        // list the later one wins. Overwriting also replaces the progress, which is why
        // RestoreProgress has to follow.
        NWDTaskData* known = FindTask(task.id);
        (known ? *known : mTaskDic.emplace_back()) = std::move(task);
    }
    RestoreProgress();
    // Switches set before the tasks were loaded take effect now.
    for (const auto& [id, open] : mTaskState) {
        if (NWDTaskData* task = FindTask(id)) task->IsDisabled = !open;
    }
    StoreTasks();
}

void NWDModel::RestoreProgress() {
    const Json stored = Json::Parse(ThePrefs().GetString(kTasksKey)).value_or(Json());
    for (NWDTaskData& task : mTaskDic) {
        // Just the progress is taken back; title and target come from the new list. A stored 3
        // finishes a task whose target has dropped from 5 to 3, without a toast.
        const std::optional<int> progress = stored[task.id]["nowValue"].AsInt();
        if (!progress) continue;
        task.nowValue = *progress;
        if (task.nowValue >= task.target) task.IsFinish = true;
    }
}

void NWDModel::StoreTasks() const {
    Json table = Json::Object();
    for (const NWDTaskData& task : mTaskDic) table.Set(task.id, ToJson(task));
    ThePrefs().SetString(kTasksKey, table.Dump());
}

void NWDModel::Advance(const std::string& id, void (NWDTaskData::*rule)(int), int value) {
    NWDTaskData* task = FindTask(id);
    // A finished task takes no more progress, so its toast and its event come once.
    if (!task || task->IsFinish) return;

    (task->*rule)(value);
    StoreTasks();
    if (!task->IsFinish) return;
    Global::GetController<GameToastController>().ShowMidDownTip(Format(Translate("NoviceTaskDone"), task->title),
                                                                kToastSeconds);
    AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_QuestTask, {{"id", id}});
}

void NWDModel::SetTaskState(const std::string& id, bool open) {
    NWDTaskData* task = FindTask(id);
    if (!task) {
        // Remembered for InitTask, which applies it when the task arrives.
        mTaskState[id] = open;
        return;
    }
    task->IsDisabled = !open;
    StoreTasks();
}

void NWDModel::PlayActionBack(const std::string& id) const {
    // A copy, since the action may register its successor.
    if (mDoneTask.contains(id)) Call(Action(mDoneTask.at(id)));
}

}  // namespace Torvane::SDK

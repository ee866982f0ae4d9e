/*
 * Forwards the host's calls on the novice program to the controller that Global holds, looked up
 * anew at each call. The rules on state and task ids are kept there.
 */
#include "cashout/tasks/novice/NWDController.h"
#include "core/facade/Gate.h"
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"

namespace Torvane::SDK::TvSDK {

namespace {

NWDController& Program() {
    return Global::GetController<NWDController>();
}

}  // namespace

void Novice::show(const DelegatePtr& viewImp) {
    Program().Show(Transfer(viewImp));
}

void Novice::AddStateListener(FlagCallback cb) {
    Program().AddStateListener(std::move(cb));
}

void Novice::AddDoneListener(platform::Action cb) {
    Program().AddDoneListener(std::move(cb));
}

void Novice::SetAutoOpenState(bool state) {
    Program().SetAutoOpen(state);
}

// The task keeps its progress but counts nothing until TurnOn. An id that is not loaded yet is
// remembered.
void Novice::TurnOff(const std::string& taskId) {
    Program().TaskTurn(taskId, false);
}

void Novice::TurnOn(const std::string& taskId) {
    Program().TaskTurn(taskId, true);
}

void Novice::RegisterPlayAction(const std::string& taskId, platform::Action act) {
    Program().RegisterPlayAction(taskId, std::move(act));
}

// A value that comes before the program is initialised is dropped.
void Novice::UpdateProgress(const std::string& taskId, int value) {
    Program().UpdateProgress(taskId, value);
}

void Novice::Close() {
    Program().Close();
}

}  // namespace Torvane::SDK::TvSDK

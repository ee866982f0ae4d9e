/*
 * Gives the host its functions for the multi-day gift and passes each call to `MDGController`. No
 * state is kept here: task ids go on as the host spelt them, and the controller normalises them
 * and decides whether a step counts.
 */
#include "cashout/tasks/gift/MDGController.h"
#include "core/facade/Gate.h"
#include "core/facade/TvSDK.h"
#include "frame/view/Global.h"

namespace Torvane::SDK::TvSDK {

namespace {

// Looked up on every call, so the controller must be obtainable from `Global` by then.
MDGController& Program() {
    return Global::GetController<MDGController>();
}

}  // namespace

void MDG::show(const DelegatePtr& viewImp) {
    Program().Show(Transfer(viewImp));
}

void MDG::AddMDGStateListener(FlagCallback cb) {
    Program().AddMDGStateListener(std::move(cb));
}

void MDG::AddMDGDoneListener(platform::Action cb) {
    Program().AddMDGDoneListener(std::move(cb));
}

void MDG::SetAutoOpenState(bool state) {
    Program().SetAutoOpen(state);
}

void MDG::TurnOff(const std::string& taskId) {
    Program().TaskTurn(taskId, false);
}

void MDG::TurnOn(const std::string& taskId) {
    Program().TaskTurn(taskId, true);
}

void MDG::RegisterPlayAction(const std::string& taskId, platform::Action act) {
    Program().RegisterPlayAction(taskId, std::move(act));
}

void MDG::UpdateProgress(const std::string& taskId, int value) {
    Program().UpdateProgress(taskId, value);
}

void MDG::Close() {
    Program().Close();
}

}  // namespace Torvane::SDK::TvSDK

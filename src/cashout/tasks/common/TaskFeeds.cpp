#include "cashout/tasks/common/TaskFeeds.h"

#include "cashout/invite/GameInviteController.h"
#include "cashout/tasks/common/TaskIds.h"
#include "frame/events/GameEventManager.h"
#include "frame/view/Global.h"
#include "platform/runtime/Runtime.h"
#include "rewardgames/chest/box/BoxGameController.h"
#include "rewardgames/chest/offline/OfflineGameController.h"
#include "rewardgames/spin/scratch/ScratchGameController.h"
#include "rewardgames/spin/slot/GameSlotController.h"
#include "rewardgames/spin/wheel/GameWheelController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr std::pair<eGameCode, const char*> kChestTasks[] = {
    {eGameCode::plumplum, TaskIds::Bubble_ID},
    {eGameCode::plumplum__floatinggift, TaskIds::Float_ID},
    {eGameCode::plumplum__autogame, TaskIds::Eliminative_ID},
    {eGameCode::plumplum__pass, TaskIds::Pass_ID},
};

}  // namespace

void RegisterTaskFeeds(const Handler<const std::string&>& step) {
    const auto stepOf = [&step](const char* id) { return [step, id] { step(id); }; };

    Global::GetController<BoxGameController>().RegisterActivityComplete([step](const std::string& gameCode) {
        for (const auto& [code, id] : kChestTasks) {
            if (gameCode == NameOf(code)) step(id);
        }
    });
    Global::GetController<OfflineGameController>().RegistCompleteBack(stepOf(TaskIds::Offline_ID));
    Global::GetController<GameSlotController>().RegisterActivityComplete(stepOf(TaskIds::Slots_ID));
    Global::GetController<ScratchGameController>().RegisterActivityComplete(stepOf(TaskIds::Scratch_ID));
    Global::GetController<GameWheelController>().RegisterActivityComplete(stepOf(TaskIds::Wheel_ID));
    Global::GetController<GameInviteController>().RegistCompleteBack(stepOf(TaskIds::Share_ID));
    GameEventManager::AddEvent(eventType::ShareSuccess, stepOf(TaskIds::Share_ID));
}

void ShareInvitation() {
    GameInviteController::Invite([](bool success) {
        if (success) GameEventManager::Dispatch(eventType::ShareSuccess);
    });
}

}  // namespace Torvane::SDK

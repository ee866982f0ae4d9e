#include "game/config/BonusGame.h"

#include "game/adapter/SDKAdapter.h"
#include "game/adapter/SDKArchive.h"

namespace SDKWrapper {
namespace {

struct Game {
    EntranceType entrance;
    void (*setFree)(bool);
};

Game GameOf(RewardType type) {
    switch (type) {
        case RewardType::Scratecher: return {EntranceType::Scratcher, &SDKArchive::SetScratcherFree};
        case RewardType::Wheel: return {EntranceType::Turntable, &SDKArchive::SetWheelFree};
        default: return {EntranceType::Slot, &SDKArchive::SetSlotFree};
    }
}

}  // namespace

void ShowBonusGame(RewardType type, int playLimit, OnStatusChanged onStatusChanged) {
    SDKArchive::SetShowFromChest(true);
    SDKArchive::SetShowCurrent(-1);
    SDKArchive::SetShowMax(playLimit);

    const Game game = GameOf(type);
    SDKAdapter::Show(game.entrance, [game, onStatusChanged = std::move(onStatusChanged)](ViewStatus status) {
        if (status == ViewStatus::showFailed || status == ViewStatus::destroy) SDKArchive::SetShowFromChest(false);
        if (status == ViewStatus::destroy) game.setFree(false);
        platform::Call(onStatusChanged, status);
    });
}

}  // namespace SDKWrapper

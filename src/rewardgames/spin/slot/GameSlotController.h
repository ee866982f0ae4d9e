/*
 * Binds the shared spin controller to the slot's view and model, and names the slot as its game.
 */
#pragma once

#include "rewardgames/spin/common/SpinGameController.h"
#include "rewardgames/spin/slot/GameSlotView.h"

namespace Torvane::SDK {

class GameSlotModel final : public PublishedModel<GameSlotModel>, public SpinGameModel {};

class GameSlotController final : public SpinGameControllerOf<GameSlotView, GameSlotModel> {
public:
    GameSlotController() : SpinGameControllerOf(SpinGame::kSlot) {}

    // Both callbacks go on to SendGameEnd unchanged.
    void SpinComlete(Settled act, EndFailed failed) { SendGameEnd(std::move(act), std::move(failed)); }
};

}  // namespace Torvane::SDK

/*
 * Ties the wheel's view and model to the shared spin game controller. Show goes straight to Begin,
 * and the two overrides settle what follows when that succeeds or fails.
 */
#pragma once

#include "rewardgames/spin/common/SpinGameController.h"
#include "rewardgames/spin/wheel/GameWheelView.h"

namespace Torvane::SDK {

class GameWheelModel final : public PublishedModel<GameWheelModel>, public SpinGameModel {};

class GameWheelController final : public SpinGameControllerOf<GameWheelView, GameWheelModel> {
public:
    GameWheelController() : SpinGameControllerOf(SpinGame::kWheel) {}

    using SpinGameController::Show;
    /// The wheel's gates are the facade's.
    void Show(const DelegatePtr& viewImp) override { Begin(viewImp); }

    // Forwards to SendGameEnd and gives both callbacks away.
    void SpinComlete(Settled act, EndFailed failed) { SendGameEnd(std::move(act), std::move(failed)); }

private:
    void OnBegun(const Adv& adv, const DelegatePtr& viewImp) override;
    void OnBeginFailed(const MsgAckRoot& reply, const DelegatePtr& viewImp) override;
};

}  // namespace Torvane::SDK

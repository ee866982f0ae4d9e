#pragma once

#include "rewardgames/spin/common/SpinGameController.h"
#include "rewardgames/spin/scratch/ScratchGameView.h"

namespace Torvane::SDK {

class ScratchGameModel final : public PublishedModel<ScratchGameModel>, public SpinGameModel {};

class ScratchGameController final : public SpinGameControllerOf<ScratchGameView, ScratchGameModel> {
public:
    ScratchGameController() : SpinGameControllerOf(SpinGame::kScratch) {}

    /// The covers of the two cards are made while the server is asked to begin.
    void Show(const DelegatePtr& viewImp) override {
        ScratchGameView::PrepareNextCovers();
        SpinGameControllerOf::Show(viewImp);
    }
    using SpinGameControllerOf::Show;

    void ScratchComlete(Settled act, EndFailed failed) { SendGameEnd(std::move(act), std::move(failed)); }

    /// Freezes the cover of an open game, for a window that comes over it.
    void SetPause(bool pause) {
        if (ScratchGameView* view = GameView()) view->SetPause(pause);
    }
};

}  // namespace Torvane::SDK

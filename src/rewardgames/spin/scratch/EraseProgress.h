#pragma once

#include "rewardgames/spin/scratch/ScratchCard.h"

namespace Torvane::SDK {

/// Reports how much of the cover on its node is erased. Add it after the node's ScratchCard.
class EraseProgress final : public platform::Component {
public:
    using ProgressHandler = platform::Handler<float>;

    /// With the erased share, in every frame in which a pointer is on the card, until it is completed.
    platform::Signal<float> OnProgress;
    /// Once, until `ResetProgress` or a change of the card's mode.
    platform::Signal<float> OnCompleted;

    /// The share that was last measured.
    float GetProgress() const { return currentProgress; }
    void ResetProgress() { isCompleted = false; }

private:
    void Awake() override;
    void Update() override;

    platform::Ref<ScratchCard> Card;
    ScratchCard::ScratchMode scratchMode = ScratchCard::ScratchMode::Erase;
    float currentProgress = 0;
    bool isCompleted = false;
};

}  // namespace Torvane::SDK

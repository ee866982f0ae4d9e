/*
 * Polls the ScratchCard on its node in each frame, signals the erased share while a pointer rubs,
 * and then completion.
 */
#include "rewardgames/spin/scratch/EraseProgress.h"

#include <utility>

namespace Torvane::SDK {
namespace {

constexpr float kErasedEnough = 0.3f;

}  // namespace

void EraseProgress::Awake() {
    Card = GetNode()->Get<ScratchCard>();
    if (Card) scratchMode = Card->Mode();
}

void EraseProgress::Update() {
    if (!Card) return;
    if (std::exchange(scratchMode, Card->Mode()) != Card->Mode()) isCompleted = false;
    if (isCompleted || !Card->IsScratching()) return;

    currentProgress = Card->RenderTexture()->ErasedShare();
    OnProgress(currentProgress);
    // Erasing completes at a share of 0.3, so 0.29 still waits; restoring completes at its first
    // measurement.
    if (scratchMode == ScratchCard::ScratchMode::Erase && currentProgress < kErasedEnough) return;
    OnCompleted(currentProgress);
    isCompleted = true;
}

}  // namespace Torvane::SDK

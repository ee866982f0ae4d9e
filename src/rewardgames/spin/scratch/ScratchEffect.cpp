/*
 * Runs a looped tween that scales the symbol while moving it up, then back.
 */
#include "rewardgames/spin/scratch/ScratchEffect.h"

#include "platform/tween/Tweens.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kHopSeconds = 0.5f;

}  // namespace

void ScratchEffect::Start() {
    if (isAuto) Play();
}

void ScratchEffect::Play() {
    // The target height is added to the current position, so the symbol must be at rest first; a
    // replay in mid-hop would otherwise aim higher.
    Stop();
    Node* symbol = GetNode();
    sequence = Sequence(this)
                   .Then(ScaleTo(symbol, scale, kHopSeconds).Eased(Ease::OutCirc))
                   .With(MoveYTo(symbol, symbol->Position().y + jumpY, kHopSeconds).Eased(Ease::OutCirc))
                   .Looped(loop, Loop::Yoyo)
                   .Delayed(interval);
}

void ScratchEffect::Stop() {
    sequence.RewindAndKill();
}

}  // namespace Torvane::SDK

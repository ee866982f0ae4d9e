/*
 * Sweeps the tutorial's hand between two points with an endless tween, which runs until it is
 * killed.
 */
#include "game/board/NoviceHand.h"

#include "platform/tween/Tweens.h"

namespace Lumo {

using namespace platform;

namespace {

constexpr float kSweepSeconds = 1;

}  // namespace

void NoviceHand::Play(Vec2 posLeft, Vec2 posRight) {
    Node* hand = Find("hand");
    // A sweep left from an earlier Play would move the hand along with the new one.
    KillTweens(hand);
    GetNode()->SetActive(true);
    hand->SetWorldPosition(posLeft);
    MoveWorldTo(hand, posRight, kSweepSeconds).Eased(Ease::OutCubic).Looped(kEndless);
}

void NoviceHand::Stop() {
    KillTweens(Find("hand"));
    GetNode()->SetActive(false);
}

}  // namespace Lumo

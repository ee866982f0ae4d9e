/*
 * Flies one icon from a world point to another by tween and tells the caller when it lands. The
 * three flights differ in path and timing, but each places the node first and hands its main tween
 * to `EndWith`, which passes the item itself to the callback. Nothing here hides or frees the item
 * afterwards, so that is left to the callback.
 */
#include "game/collect/RewardConllectItem.h"

#include "platform/graphics/Image.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace SDKWrapper {

using namespace platform;

void RewardConllectItem::PlayRandom(SpritePtr sprite, Vec2 from, Vec2 to, float delay, Completed completedAction) {
    GetImage()->SetSprite(std::move(sprite));
    GetNode()->SetWorldPosition(from);
    const Vec2 burst{TheRandom().Between(-1, 1), TheRandom().Between(-1, 1)};
    const Tween flight = Sequence(this)
                             .Then(TintTo(GetImage(), kWhite, 0.1f))
                             .With(MoveWorldTo(GetNode(), from + burst, 0.2f).Eased(Ease::OutCubic))
                             .Wait(0.2f)
                             .Then(MoveWorldTo(GetNode(), to, 0.5f))
                             .Delayed(delay);
    EndWith(flight, std::move(completedAction));
}

void RewardConllectItem::PlaySingle(SpritePtr sprite, Vec2 from, Vec2 to, float /*delay*/, Completed completedAction) {
    GetImage()->SetSprite(std::move(sprite));
    GetImage()->SetNativeSize();
    GetImage()->SetColor(kWhite);
    GetNode()->SetActive(true);
    GetNode()->SetWorldPosition(from);
    // The fade (0.8 + 0.2) and the shrinking (0.5 + 0.5) both end with the one-second move, which
    // alone carries the callback. Change one duration and the others must follow.
    FadeTo(GetImage(), 0, 0.2f).Delayed(0.8f);
    ScaleTo(GetNode(), 0.2f, 0.5f).Delayed(0.5f);
    EndWith(MoveWorldTo(GetNode(), to, 1), std::move(completedAction));
}

void RewardConllectItem::Play(Vec2 from, Vec2 to, float delay, Completed completedAction) {
    GetImage()->SetColor(kWhite);
    GetNode()->SetActive(true);
    GetNode()->SetWorldPosition(from);
    // `Below` leaves out its upper bound, so the middle point shifts by -1 or 0: from (0, 0) to
    // (4, 2) the path bends through (1, 1) or (2, 1).
    const Vec2 middle = (from + to) / 2.f + Vec2(TheRandom().Below(-1, 1), 0);
    EndWith(MoveWorldAlong(GetNode(), {middle, to}, 10).Eased(Ease::Linear).Delayed(delay), std::move(completedAction));
}

Image* RewardConllectItem::GetImage() const {
    return GetNode()->GetOrAdd<Image>();
}

void RewardConllectItem::EndWith(const Tween& flight, Completed completedAction) {
    flight.OnComplete(this, [this, completedAction = std::move(completedAction)] { Call(completedAction, this); });
}

}  // namespace SDKWrapper

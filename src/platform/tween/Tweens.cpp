/*
 * Builds each tween from a way to read a value, a way to write it and a rule for its end. Every
 * function hands Tween a callback that reads the starting value only when the tween really starts,
 * then returns the pose that writes the blend for each share. Changes to a fixed end or by an
 * offset go through Change; paths, shakes and TweenValue make poses of their own. The callbacks
 * hold the target as a bare pointer, which works because the target is also the owner, and the
 * tween ends with it.
 */
#include "platform/tween/Tweens.h"

#include <cmath>

#include "platform/graphics/Image.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

/// A pair of numbers that a node has.
struct Property {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

// A tween starts from what the getter reads and writes through the setter, so both must speak of
// the same quantity, or the node would jump at the first pose.
constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property kWorldPosition{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property kScale{&Node::Scale, &Node::SetScale};
constexpr Property kSize{&Node::Size, &Node::SetSize};

float Between(float from, float to, double share) {
    return std::lerp(from, to, static_cast<float>(share));
}

Vec2 Between(Vec2 from, Vec2 to, double share) {
    return {Between(from.x, to.x, share), Between(from.y, to.y, share)};
}

// At 1 the end colour is returned itself, so the last value does not depend on the rounding in
// Mix.
Color Between(Color from, Color to, double share) {
    return share == 1 ? to : Mix(from, to, static_cast<float>(share));
}

/// `aim` gives the end value for the starting value.
template <class Target, class Get, class Set, class Aim>
Tween Change(Target* target, Get get, Set set, float seconds, Aim aim) {
    return Tween(target, seconds, [=]() -> Tween::Pose {
        // Read here and not in Change itself: after a delay, or late in a sequence, the target may
        // have moved since the tween was made.
        const auto from = std::invoke(get, target);
        // `aim` is asked once, so the end stays fixed while the target moves.
        return [=, to = aim(from)](double share) { std::invoke(set, target, Between(from, to, share)); };
    });
}

// The end value and what `get` returns meet in one call of Between, so their types choose whether
// numbers, pairs or colours are blended.
template <class Target, class Get, class Set, class Value>
Tween ChangeTo(Target* target, Get get, Set set, Value to, float seconds) {
    return Change(target, get, set, seconds, [to](Value) { return to; });
}

Tween PairTo(Node* node, Property property, Vec2 to, float seconds) {
    return ChangeTo(node, property.get, property.set, to, seconds);
}

/// Leaves the other axis to whoever else moves it.
Tween AxisTo(Node* node, Property property, int axis, float to, float seconds) {
    const auto get = [=](Node* target) { return (target->*property.get)()[axis]; };
    const auto set = [=](Node* target, float value) {
        // Read anew for each pose. A pair kept from the start would undo, at every step, what a
        // second tween does to the other axis.
        Vec2 pair = (target->*property.get)();
        pair[axis] = value;
        (target->*property.set)(pair);
    };
    return ChangeTo(node, get, set, to, seconds);
}

Tween Along(Node* node, Property property, std::vector<Vec2> points, float seconds, PathType type) {
    return Tween(node, seconds, [=, points = std::move(points)]() mutable -> Tween::Pose {
        // The node's place at the start becomes the first point, so a share of 0 leaves it where
        // it is. The lambda is mutable because it changes its own copy of the list.
        points.insert(points.begin(), (node->*property.get)());
        return
            [=, path = Path(points, type)](double share) { (node->*property.set)(path.At(static_cast<float>(share))); };
    });
}

/// Where a shake turns round, from rest to rest.
std::vector<Vec2> Swings(float seconds, const ShakeStyle& style) {
    // Its own generator, so that a wobble never changes what the game draws.
    Random random(TheClock().Frame());
    // At least 2, so that one turning point lies between the two rests. Ten swings a second for
    // 0.35 seconds make 3.
    const int count = std::max(2, static_cast<int>(static_cast<float>(style.vibrato) * seconds));
    float degrees = random.Between(0, 360);

    // The loop below fills neither the first nor the last point; they stay zero, which is the
    // rest.
    std::vector<Vec2> swings(count + 1);
    for (int i = 1; i < count; ++i) {
        // With a count of 5 the four swings reach 1, 0.8, 0.6 and 0.4 of the strength.
        const float reach = style.strength * (style.fadeOut ? 1 - static_cast<float>(i - 1) / count : 1);
        swings[i] = Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))} * reach;
        // With a randomness of 90 the next swing points 90 to 270 degrees further round.
        degrees += 180 + random.Between(-style.randomness, style.randomness);
    }
    return swings;
}

Tween ShakePair(Node* node, Property property, float seconds, ShakeStyle style) {
    const auto begin = [=]() -> Tween::Pose {
        // Each pose is counted from the rest and not from the pose before, so no error adds up.
        // Whatever else sets this property during the shake is overwritten.
        return [=, rest = (node->*property.get)(), swings = Swings(seconds, style)](double share) {
            // Six points make five stretches: a share of 0.5 gives place 2.5, halfway between
            // points 2 and 3.
            const double place = std::clamp(share, 0.0, 1.0) * static_cast<double>(swings.size() - 1);
            // At a share of 1 the place is the last point, which has no next one. Held one lower,
            // the blend runs to its full end instead.
            const auto i = std::min(static_cast<std::size_t>(place), swings.size() - 2);
            Vec2 offset = Between(swings[i], swings[i + 1], place - static_cast<double>(i));
            // Only the offset is rounded, so a rest at a fraction keeps it.
            if (style.snapping) offset = {std::round(offset.x), std::round(offset.y)};
            (node->*property.set)(rest + offset);
        };
    };
    // Gives each swing the same time; the usual OutQuad would crowd them together at the
    // beginning.
    return Tween(node, seconds, begin).Eased(Ease::Linear);
}

}  // namespace

// Unlike the tweens below, this one has its start fixed by the caller when it is made, even if a
// delay follows.
Tween TweenValue(const Object* owner, double from, double to, float seconds, std::function<void(double)> setter) {
    return Tween(owner, seconds, [=, setter = std::move(setter)]() -> Tween::Pose {
        return [=](double share) { Call(setter, std::lerp(from, to, share)); };
    });
}

Tween MoveTo(Node* node, Vec2 position, float seconds) {
    return PairTo(node, kPosition, position, seconds);
}

Tween MoveXTo(Node* node, float x, float seconds) {
    return AxisTo(node, kPosition, 0, x, seconds);
}

Tween MoveYTo(Node* node, float y, float seconds) {
    return AxisTo(node, kPosition, 1, y, seconds);
}

Tween MoveAnchoredTo(Node* node, Vec2 position, float seconds) {
    return PairTo(node, kAnchoredPosition, position, seconds);
}

Tween MoveAnchoredYTo(Node* node, float y, float seconds) {
    return AxisTo(node, kAnchoredPosition, 1, y, seconds);
}

Tween MoveWorldTo(Node* node, Vec2 position, float seconds) {
    return PairTo(node, kWorldPosition, position, seconds);
}

Tween MoveWorldYTo(Node* node, float y, float seconds) {
    return AxisTo(node, kWorldPosition, 1, y, seconds);
}

// Two of these at once on one node do not add up: each writes its own start plus its own share of
// the way.
Tween MoveBy(Node* node, Vec2 offset, float seconds) {
    return Change(node, kPosition.get, kPosition.set, seconds, [offset](Vec2 from) { return from + offset; });
}

Tween MoveAlong(Node* node, std::vector<Vec2> points, float seconds, PathType type) {
    return Along(node, kPosition, std::move(points), seconds, type);
}

Tween MoveWorldAlong(Node* node, std::vector<Vec2> points, float seconds, PathType type) {
    return Along(node, kWorldPosition, std::move(points), seconds, type);
}

Tween ScaleTo(Node* node, Vec2 scale, float seconds) {
    return PairTo(node, kScale, scale, seconds);
}

Tween ScaleTo(Node* node, float scale, float seconds) {
    return ScaleTo(node, Vec2(scale), seconds);
}

Tween ResizeTo(Node* node, Vec2 size, float seconds) {
    return PairTo(node, kSize, size, seconds);
}

// Goes by the plain numbers, not the shorter way round: from 350 to 10 it turns back through 340
// degrees.
Tween RotateTo(Node* node, float degrees, float seconds) {
    return ChangeTo(node, &Node::Angle, &Node::SetAngle, degrees, seconds);
}

Tween RotateBy(Node* node, float degrees, float seconds) {
    return Change(node, &Node::Angle, &Node::SetAngle, seconds, [degrees](float from) { return from + degrees; });
}

Tween TurnTo(Node* node, float degrees, float seconds) {
    return ChangeTo(node, &Node::Turn, &Node::SetTurn, degrees, seconds);
}

Tween FadeTo(Node* node, float alpha, float seconds) {
    return ChangeTo(node, &Node::Alpha, &Node::SetAlpha, alpha, seconds);
}

Tween FadeTo(Graphic* graphic, float alpha, float seconds) {
    return ChangeTo(
        graphic, [](Graphic* target) { return target->GetColor().a; }, &Graphic::SetAlpha, alpha, seconds);
}

// The end is the whole colour with its alpha, so a FadeTo on the same graphic at the same time
// would compete with it.
Tween TintTo(Graphic* graphic, Color color, float seconds) {
    return ChangeTo(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween FillTo(Image* image, float amount, float seconds) {
    return ChangeTo(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Shake(Node* node, float seconds, ShakeStyle style) {
    return ShakePair(node, kAnchoredPosition, seconds, style);
}

// The offset is a vector, so the two axes of the scale swing by different amounts. With
// `snapping`, a strength below 0.5 rounds away to nothing.
Tween ShakeScale(Node* node, float seconds, ShakeStyle style) {
    return ShakePair(node, kScale, seconds, style);
}

}  // namespace platform

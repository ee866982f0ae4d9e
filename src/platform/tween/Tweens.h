#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/tween/Path.h"
#include "platform/tween/Tween.h"

// The ready-made tweens. Each is owned by its first argument and starts from what that has when the tween starts.

namespace platform {

class Graphic;
class Image;
class Node;

/// The last value is exactly `to`. The setter may take a float.
Tween TweenValue(const Object* owner, double from, double to, float seconds, std::function<void(double)> setter);

// Node::Position: design pixels from the parent's pivot.
Tween MoveTo(Node* node, Vec2 position, float seconds);
Tween MoveXTo(Node* node, float x, float seconds);
Tween MoveYTo(Node* node, float y, float seconds);
Tween MoveBy(Node* node, Vec2 offset, float seconds);

// Node::AnchoredPosition.
Tween MoveAnchoredTo(Node* node, Vec2 position, float seconds);
Tween MoveAnchoredYTo(Node* node, float y, float seconds);

// Node::WorldPosition: world units.
Tween MoveWorldTo(Node* node, Vec2 position, float seconds);
Tween MoveWorldYTo(Node* node, float y, float seconds);

/// From where the node is through the points. With Ease::Linear its speed is even.
Tween MoveAlong(Node* node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);
Tween MoveWorldAlong(Node* node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);

Tween ScaleTo(Node* node, Vec2 scale, float seconds);
Tween ScaleTo(Node* node, float scale, float seconds);
Tween ResizeTo(Node* node, Vec2 size, float seconds);
/// Node::Angle, which is not wrapped: from 0 to 720 is two turns.
Tween RotateTo(Node* node, float degrees, float seconds);
Tween RotateBy(Node* node, float degrees, float seconds);
/// Node::Turn, as a card is turned over.
Tween TurnTo(Node* node, float degrees, float seconds);

/// The node with everything below it.
Tween FadeTo(Node* node, float alpha, float seconds);
Tween FadeTo(Graphic* graphic, float alpha, float seconds);
Tween TintTo(Graphic* graphic, Color color, float seconds);
Tween FillTo(Image* image, float amount, float seconds);

struct ShakeStyle {
    /// How far it swings, in design pixels or in scale.
    float strength = 1;
    /// Swings a second.
    int vibrato = 10;
    /// By how many degrees a swing may miss the opposite of the one before.
    float randomness = 90;
    /// To whole numbers.
    bool snapping = false;
    bool fadeOut = true;
};

/// Both end where they began.
Tween Shake(Node* node, float seconds, ShakeStyle style);
Tween ShakeScale(Node* node, float seconds, ShakeStyle style);

}  // namespace platform

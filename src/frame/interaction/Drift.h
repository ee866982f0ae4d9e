#pragma once

#include "platform/base/Geometry.h"

/// How bubbles and icons float over the game: in a straight line at one world unit a second, bouncing inside a box.
namespace Torvane::SDK::Drift {

/// In radians.
float RandomHeading();
platform::Vec2 VelocityOf(float heading);
/// The velocity of that heading inside `box`: in a box without height a level course, and in one without width an
/// upright one, at the same speed.
platform::Vec2 Course(float heading, const platform::Rect& box);
/// `velocity`, turned back towards the box along each axis on which `position` has left it.
platform::Vec2 Bounced(platform::Vec2 velocity, platform::Vec2 position, const platform::Rect& box);

}  // namespace Torvane::SDK::Drift

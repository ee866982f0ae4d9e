#include "frame/interaction/Drift.h"

#include <cmath>
#include <numbers>

#include "platform/base/Random.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

/// A whole number in this range, divided by pi, is a heading.
constexpr int kLeastDraw = 30;
constexpr int kDrawLimit = 80;

float TurnedBack(float speed, float position, float min, float max) {
    if (position < min) return std::abs(speed);
    return position > max ? -std::abs(speed) : speed;
}

}  // namespace

float Drift::RandomHeading() {
    return static_cast<float>(TheRandom().Below(kLeastDraw, kDrawLimit)) / std::numbers::pi_v<float>;
}

Vec2 Drift::VelocityOf(float heading) {
    return {std::cos(heading), std::sin(heading)};
}

Vec2 Drift::Course(float heading, const Rect& box) {
    const Vec2 velocity = VelocityOf(heading);
    if (box.Size().y <= 0) return {velocity.x < 0 ? -1.f : 1.f, 0};
    if (box.Size().x <= 0) return {0, velocity.y < 0 ? -1.f : 1.f};
    return velocity;
}

Vec2 Drift::Bounced(Vec2 velocity, Vec2 position, const Rect& box) {
    return {TurnedBack(velocity.x, position.x, box.min.x, box.max.x),
            TurnedBack(velocity.y, position.y, box.min.y, box.max.y)};
}

}  // namespace Torvane::SDK

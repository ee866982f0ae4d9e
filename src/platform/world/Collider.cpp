/*
 * Tells a trigger when another collider comes into it, even one that passes right through between
 * two frames. `Awake` puts each collider on a shared list; in `LateUpdate` a trigger sights the
 * running non-triggers under its own canvas and compares each with its sighting from the last
 * pass. The other collider counts as a circle, while the trigger keeps its own shape, a circle or
 * its node's rectangle.
 */
#include "platform/world/Collider.h"

#include <cmath>

#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Canvas.h"

namespace platform {
namespace {

/// How many places are tried along the way that a collider went in one frame.
constexpr int kSweepSteps = 16;

struct Colliders {
    std::vector<Ref<Collider>> awake;
};

/// A place on the arc along which a body goes from one point to another while it turns evenly.
Vec2 OnArc(Vec2 from, Vec2 to, float turn, float share) {
    constexpr float kStraight = 1e-3f;
    const Vec2 chord = to - from;
    if (std::abs(turn) < kStraight) return from + chord * share;

    // The chord is turned and shortened to reach the arc. From (0, 0) to (10, 0) with a quarter
    // turn, half way gives a bend of -22.5 degrees and a factor of 0.54, so about (5, -2.07).
    const float bend = turn * (share - 1) / 2;
    const Vec2 direction = chord * std::cos(bend) + Vec2{-chord.y, chord.x} * std::sin(bend);
    return from + direction * (std::sin(turn * share / 2) / std::sin(turn / 2));
}

}  // namespace

bool Collider::Contains(Vec2 local) const {
    return !m_trigger && NearestTo(local) == local;
}

void Collider::Configure(const Attributes& attributes) {
    m_radius = attributes.Number("radius");
    m_trigger = attributes.Flag("trigger");
}

void Collider::Awake() {
    auto& awake = Slot<Colliders>().awake;
    std::erase_if(awake, [](const Ref<Collider>& collider) { return !collider; });
    awake.emplace_back(this);
}

void Collider::LateUpdate() {
    if (!m_trigger) return;

    const Canvas* canvas = GetNode()->GetAbove<Canvas>();
    std::unordered_map<const Collider*, Sighting> sightings;
    std::vector<Ref<Collider>> entered;
    for (Collider* other : Slot<Colliders>().awake) {
        if (!other || !other->IsRunning() || other->m_trigger) continue;
        if (other->GetNode()->GetAbove<Canvas>() != canvas) continue;
        if (CameIn(sightings.insert_or_assign(other, Sight(*other)).first->second)) entered.emplace_back(other);
    }
    m_sightings = std::move(sightings);

    // Handlers run only after the sightings are stored and the shared list is done with, since
    // they may wake, destroy or stop colliders; hence both are tested again.
    for (Collider* other : entered) {
        if (other && IsRunning()) onTriggerEnter(other);
    }
}

Collider::Sighting Collider::Sight(Collider& other) const {
    const Affine toWorld = other.GetNode()->ToWorld();
    const Rect rect = other.GetNode()->LocalRect();
    // Without a radius of its own, a 40 by 20 rectangle counts as a circle of radius 10.
    const float ownRadius = other.m_radius > 0 ? other.m_radius : std::min(rect.Size().x, rect.Size().y) / 2;
    const Vec2 centre = toWorld * rect.Centre();
    const float radius = ownRadius * Length(toWorld.xAxis);
    return {&other, centre, radius, std::atan2(toWorld.xAxis.y, toWorld.xAxis.x), Touches(centre, radius)};
}

bool Collider::CameIn(const Sighting& now) const {
    const auto found = m_sightings.find(now.collider.Get());
    // The address alone is not enough: a new collider may lie where a destroyed one was.
    if (found == m_sightings.end() || found->second.collider.Get() != now.collider.Get()) return now.touching;
    const Sighting& before = found->second;
    if (before.touching) return false;
    if (now.touching || now.centre == before.centre) return now.touching;

    // The shorter way round: from 170 to -170 degrees is a turn of 20, not -340.
    const float turn = std::remainder(now.heading - before.heading, Radians(360));
    // Both ends are already known not to touch, so only the 15 places between them are tried.
    for (int step = 1; step < kSweepSteps; ++step) {
        const float share = static_cast<float>(step) / kSweepSteps;
        if (Touches(OnArc(before.centre, now.centre, turn, share), now.radius)) return true;
    }
    return false;
}

bool Collider::Touches(Vec2 worldCentre, float worldRadius) const {
    const Affine toWorld = GetNode()->ToWorld();
    if (toWorld.IsDegenerate()) return false;
    const Vec2 local = toWorld.Inverse() * worldCentre;
    // The gap is measured in world units: 3 local units under a scale of 2 are 6.
    return Length(toWorld.Direction(NearestTo(local) - local)) <= worldRadius;
}

Vec2 Collider::NearestTo(Vec2 local) const {
    const Rect rect = GetNode()->LocalRect();
    if (m_radius <= 0) {
        return {std::max(rect.min.x, std::min(local.x, rect.max.x)),
                std::max(rect.min.y, std::min(local.y, rect.max.y))};
    }
    const Vec2 offset = local - rect.Centre();
    // A point inside comes back unchanged, which `Contains` relies on, and the centre never
    // reaches the division. With radius 5, an offset of (6, 8) becomes (3, 4).
    return Length(offset) <= m_radius ? local : rect.Centre() + offset * (m_radius / Length(offset));
}

}  // namespace platform

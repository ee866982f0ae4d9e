#pragma once

#include <unordered_map>
#include <vector>

#include "platform/input/PointerTarget.h"

namespace platform {

/// A shape that catches the pointer: its node's rectangle, or a circle in the middle of it. As a trigger it lets the
/// pointer through and notices the other colliders of its canvas instead, taking each as round.
class Collider : public PointerTarget {
public:
    Signal<> onDown;
    Signal<> onEnter;
    Signal<> onExit;
    Signal<> onHold;
    Signal<> onUp;
    Signal<> onClick;
    /// At the end of the frame, also for one that went all the way through since the last.
    Signal<Collider*> onTriggerEnter;

    /// Design pixels; 0 makes it the rectangle.
    void SetRadius(float radius) { m_radius = radius; }
    void SetTrigger(bool trigger) { m_trigger = trigger; }

    bool Contains(Vec2 local) const override;
    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerEnter(const PointerEvent&) override { onEnter(); }
    void OnPointerExit(const PointerEvent&) override { onExit(); }
    void OnPointerHold(const PointerEvent&) override { onHold(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
    void OnPointerClick(const PointerEvent&) override { onClick(); }

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { m_sightings.clear(); }

private:
    /// Another collider as a trigger saw it in one frame, in world units.
    struct Sighting {
        Ref<Collider> collider;
        Vec2 centre{};
        float radius = 0;
        /// Radians.
        float heading = 0;
        bool touching = false;
    };

    Sighting Sight(Collider& other) const;
    bool CameIn(const Sighting& now) const;
    bool Touches(Vec2 worldCentre, float worldRadius) const;
    Vec2 NearestTo(Vec2 local) const;

    float m_radius = 0;
    bool m_trigger = false;
    /// Last frame's, by the collider seen; a key whose collider has gone no longer matches its sighting's.
    std::unordered_map<const Collider*, Sighting> m_sightings;
};

}  // namespace platform

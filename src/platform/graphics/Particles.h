#pragma once

#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/scene/Graphic.h"

namespace platform {

/// Lengths are design pixels, angles degrees anticlockwise from the right, and times seconds.
/// A Vec2 is the lowest and the highest value that a particle may draw.
struct ParticleEffect {
    /// Each particle takes one of them; without any it is a disc.
    std::vector<SpritePtr> sprites;
    /// Each particle takes one of them; without any it is white.
    std::vector<Color> colors;
    bool additive = false;

    /// How many start at once on Play.
    int burst = 0;
    /// How many start each second after that.
    float rate = 0;
    /// How long the rate holds; 0 is until Stop.
    float duration = 0;

    Vec2 lifetime{1, 1};
    Vec2 speed{200, 400};
    float direction = 90;
    /// The whole angle around the direction.
    float spread = 360;
    /// Down the screen, however the node is turned.
    float gravity = 0;
    /// How fast the air slows a particle, per second.
    float drag = 0;
    /// Either way round. A particle that spins also starts at any angle.
    Vec2 spin{0, 0};
    /// How fast it turns over, as paper does.
    Vec2 flutter{0, 0};
    /// Of the picture's longer side.
    Vec2 size{24, 24};
    /// What the size has been multiplied by at the end of its life.
    float endScale = 1;
    /// The shares of its life over which it appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0.3f;
};

/// Throws small pictures from anywhere in its node's rectangle; they move with the node. It draws from a random
/// stream of its own, so effects never change how a seeded game goes.
class Particles : public Graphic {
public:
    static constexpr std::size_t kMaxParticles = 600;

    ParticleEffect& Effect() { return m_effect; }

    /// Starts the effect again; particles in flight go on.
    void Play();
    /// Particles in flight finish their lives.
    void Stop();
    void Clear() { m_particles.clear(); }
    bool IsEmitting() const { return m_emitting; }
    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int Count() const { return static_cast<int>(m_particles.size()); }

    void Draw(DrawList& list, const Placement& placement) override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        SpritePtr sprite;
        Color color;
        Vec2 position{};
        Vec2 velocity{};
        float size = 0;
        float startAngle = 0;
        float spin = 0;
        float flutter = 0;
        float lifetime = 0;
        float age = 0;
    };

    void Move(float seconds);
    void Emit(float seconds);
    Particle Spawn() const;
    float OpacityAt(float shareOfLife) const;

    ParticleEffect m_effect;
    std::vector<Particle> m_particles;
    bool m_autoPlay = false;
    bool m_emitting = false;
    float m_emittingFor = 0;
    /// Particles due but not yet started; a fraction carries over to the next frame.
    float m_due = 0;
};

}  // namespace platform

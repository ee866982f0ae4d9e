/*
 * Emits, moves and draws short-lived pictures in the coordinates of their node. Play sets the
 * burst as particles due, and each Update first ages and moves the living ones, then adds what the
 * rate makes due and spawns the whole ones. Spawn settles a particle's random values once; Draw
 * then works out its size, angle and opacity from its age alone. Stop ends only the emission, so
 * an effect goes on playing until its last particle has outlived its lifetime.
 */
#include "platform/graphics/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/DrawList.h"
#include "platform/graphics/Disc.h"
#include "platform/resources/Attributes.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Motion.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct EffectRandom {
    // The complement of the run's seed gives another stream than the seed itself would, yet the
    // same one again for the same run seed.
    Random stream{~TheEnvironment().seed};
};

// A unit vector with y pointing up: 0 degrees is (1, 0) and 90 degrees is (0, 1).
Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

std::vector<SpritePtr> ReadSprites(const Attributes& attributes) {
    std::vector<SpritePtr> sprites;
    for (const std::string& path : attributes.Words("sprite")) {
        sprites.push_back(TheResources().LoadSprite(path));
        if (!sprites.back()) attributes.Fail("sprite", "names a picture that is not there");
    }
    return sprites;
}

std::vector<Color> ReadColors(const Attributes& attributes) {
    std::vector<Color> colors;
    for (const std::string& word : attributes.Words("colors")) {
        const std::optional<Color> color = Color::Parse(word);
        if (!color) attributes.Fail("colors", "holds something that is no colour");
        colors.push_back(*color);
    }
    return colors;
}

}  // namespace

void Particles::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    m_autoPlay = attributes.Flag("autoPlay");
    // The whole right side is built before it is assigned, so the members of m_effect passed as
    // fallbacks still hold their earlier values.
    m_effect = {.sprites = ReadSprites(attributes),
                .colors = ReadColors(attributes),
                .additive = attributes.Flag("additive"),
                .burst = attributes.Integer("burst"),
                .rate = attributes.Number("rate"),
                .duration = attributes.Number("duration"),
                .lifetime = attributes.Pair("lifetime", m_effect.lifetime),
                .speed = attributes.Pair("speed", m_effect.speed),
                .direction = attributes.Number("direction", m_effect.direction),
                .spread = attributes.Number("spread", m_effect.spread),
                .gravity = attributes.Number("gravity"),
                .drag = attributes.Number("drag"),
                .spin = attributes.Pair("spin"),
                .flutter = attributes.Pair("flutter"),
                .size = attributes.Pair("particleSize", m_effect.size),
                .endScale = attributes.Number("endScale", m_effect.endScale),
                .fadeIn = attributes.Number("fadeIn"),
                .fadeOut = attributes.Number("fadeOut", m_effect.fadeOut)};
}

void Particles::Play() {
    m_emitting = true;
    m_emittingFor = 0;
    // This overwrites any fraction left from an earlier run, so each start begins with exactly the
    // burst.
    m_due = m_effect.burst;
}

void Particles::Stop() {
    m_emitting = false;
}

void Particles::OnEnable() {
    if (m_autoPlay) Play();
}

// Unlike a plain Stop this drops the particles in flight too, so none of them reappear when the
// node is enabled again.
void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::Update() {
    const float seconds = TheClock().DeltaTime();
    // An effect that flows until it is stopped is an endless loop; one that runs out, or its last particles, is not.
    if ((m_emitting && m_effect.duration > 0) || (!m_emitting && !m_particles.empty())) Slot<Motion>().NoteOneShot();
    // Moving comes before emitting, so a new particle is first drawn at its starting place with
    // age 0.
    if (!m_particles.empty()) Move(seconds);
    if (m_emitting) Emit(seconds);
}

void Particles::Move(float seconds) {
    // The world's downward direction, turned into the node's coordinates where the particles live.
    // Dividing by its length keeps the node's scale from changing the strength of gravity.
    const Vec2 down = GetNode()->ToWorld().Inverse().Direction({0, -1});
    const Vec2 pull = down / Length(down) * m_effect.gravity * seconds;
    // Exponential decay gives the same slowing at any frame rate: with a drag of 2, two frames of
    // 0.05 s keep exp(-0.1) twice, which equals the exp(-0.2) of one frame of 0.1 s.
    const float kept = std::exp(-m_effect.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Whoever survives has an age below its lifetime, which keeps the share of life in Draw under
    // 1.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Emit(float seconds) {
    const bool ends = m_effect.duration > 0 && m_emittingFor + seconds >= m_effect.duration;
    // The last frame counts only up to the duration. With a duration of 1, 0.95 s already gone, a
    // frame of 0.1 s and a rate of 20, it adds 0.05 * 20 = 1 particle, not 2.
    m_due += m_effect.rate * (ends ? m_effect.duration - m_emittingFor : seconds);
    m_emittingFor += seconds;
    for (; m_due >= 1 && m_particles.size() < kMaxParticles; --m_due) m_particles.push_back(Spawn());
    // Normally this changes nothing, as 2.5 due has already become 0.5 after two spawns. When
    // kMaxParticles ended the loop early it drops the whole particles still due, so no backlog
    // bursts out later.
    m_due -= std::floor(m_due);
    // Without a rate there is only the burst, so emission ends in its first frame whatever the
    // duration.
    if (ends || m_effect.rate <= 0) Stop();
}

Particles::Particle Particles::Spawn() const {
    // All effects share this stream and each draw advances it, so adding or reordering draws below
    // changes what a given seed shows.
    Random& random = Slot<EffectRandom>().stream;
    const auto within = [&](Vec2 range) { return random.Between(range.x, range.y); };
    const auto oneOf = [&](const auto& choices) { return choices[random.Below(0, static_cast<int>(choices.size()))]; };
    const Rect area = GetNode()->LocalRect();

    Particle particle;
    particle.sprite = m_effect.sprites.empty() ? nullptr : oneOf(m_effect.sprites);
    if (!particle.sprite) particle.sprite = Slot<Disc>().sprite;
    if (!m_effect.colors.empty()) particle.color = oneOf(m_effect.colors);
    particle.position = {within({area.min.x, area.max.x}), within({area.min.y, area.max.y})};
    // Half the spread lies on either side: direction 90 with spread 40 gives headings from 70 to
    // 110 degrees.
    particle.velocity = Heading(m_effect.direction + m_effect.spread * within({-0.5f, 0.5f}));
    particle.velocity *= within(m_effect.speed);
    particle.size = within(m_effect.size);
    particle.spin = within(m_effect.spin);
    if (random.Unit() < 0.5) particle.spin = -particle.spin;
    if (particle.spin != 0) particle.startAngle = within({0, 360});
    particle.flutter = within(m_effect.flutter);
    particle.lifetime = within(m_effect.lifetime);
    return particle;
}

// Rises over the first fadeIn of the life and falls over the last fadeOut: with a fadeOut of 0.3,
// a share of 0.85 gives 0.15 / 0.3 = 0.5. A length of 0 never reaches the division, since no share
// is below it.
float Particles::OpacityAt(float shareOfLife) const {
    const auto ramp = [](float way, float length) { return way < length ? way / length : 1; };
    return ramp(shareOfLife, m_effect.fadeIn) * ramp(1 - shareOfLife, m_effect.fadeOut);
}

void Particles::Draw(DrawList& list, const Placement& placement) {
    const Color tint = GetColor() * kWhite.WithAlpha(placement.alpha);
    const float screenScale = Length(placement.toScreen.yAxis) * Brush::kTilted;
    for (const Particle& particle : m_particles) {
        const float share = particle.age / particle.lifetime;
        const Vec2 native = particle.sprite->Size();
        const float longerSide = std::max(native.x, native.y);
        // The longer side is fitted to the drawn size and the other follows: a picture of 100 by
        // 50 at size 24 is scaled by 0.24 to 24 by 12.
        const float scale = particle.size * std::lerp(1.f, m_effect.endScale, share) / longerSide;
        const Vec2 right = Heading(particle.startAngle + particle.spin * particle.age) * scale;
        // The cosine squeezes the height to nothing and then mirrors it, which looks like turning
        // over. A flutter of 180 is edge-on after half a second.
        const Vec2 down = Vec2(right.y, -right.x) * std::cos(Radians(particle.flutter * particle.age));

        // One scale for the whole effect keeps its particles in one batch.
        list.Use(particle.sprite, {m_effect.additive ? Blend::Additive : Blend::Normal, IsGrey(),
                                   m_effect.size.y / longerSide * screenScale});
        list.AddQuad(placement.toScreen * Affine{right, down, particle.position}, Rect::Around({}, native),
                     {{0, 0}, {1, 1}}, Rgba::From(particle.color * tint * kWhite.WithAlpha(OpacityAt(share))));
    }
}

}  // namespace platform

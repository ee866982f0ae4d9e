/*
 * Draws a polyline as one capsule per pair of neighbouring points, each made of three quads cut
 * from the shared disc picture. Points go straight through worldToScreen, so the node's own
 * transform does not move them. Neighbouring capsules both end in a half disc around their common
 * point, and these overlapping halves are what rounds the joins.
 */
#include "platform/graphics/Line.h"

#include "platform/draw/DrawList.h"
#include "platform/graphics/Disc.h"
#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

/// The disc's two halves with its middle stretched between them, which smooths every edge.
void AddCapsule(DrawList& list, Vec2 from, Vec2 to, float radius, Rgba fromColor, Rgba toColor) {
    const float length = Length(to - from);
    // Two equal points have no direction. The fallback keeps the division from being by zero, and
    // the capsule becomes a plain disc.
    const Vec2 along = (length > 0 ? (to - from) / length : Vec2(1, 0)) * radius;
    const Vec2 across(-along.y, along.x);
    // The picture's u stays at 0.5 from one end to the other, so only its middle column is
    // stretched and the caps keep their shape.
    const Vertex spine[] = {{from - along, {0, 0}, fromColor},
                            {from, {0.5f, 0}, fromColor},
                            {to, {0.5f, 0}, toColor},
                            {to + along, {1, 0}, toColor}};
    const auto edge = [&](const Vertex& middle, float side) {
        return Vertex{middle.position + across * side, {middle.uv.x, (side + 1) / 2}, middle.color};
    };
    for (int i = 0; i < 3; ++i) {
        list.AddFan({{edge(spine[i], -1), edge(spine[i + 1], -1), edge(spine[i + 1], 1), edge(spine[i], 1)}});
    }
}

}  // namespace

void Line::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    m_width = attributes.Number("width", m_width);
    SetColors(attributes.Colour("startColor"), attributes.Colour("endColor"));
}

void Line::SetColors(Color start, Color end) {
    m_startColor = start;
    m_endColor = end;
}

void Line::Draw(DrawList& list, const Placement& placement) {
    // This also keeps colorAt from dividing by zero, as it would with one point.
    if (m_points.size() < 2) return;
    const Affine& toScreen = placement.worldToScreen;
    const SpritePtr& disc = Slot<Disc>().sprite;
    const float pictureWidth = m_width * Length(toScreen.xAxis) / Disc::kShare;
    list.Use(disc, {.grey = IsGrey(), .scale = pictureWidth / disc->Size().x});

    const auto colorAt = [&](std::size_t point) {
        // The mix goes by index, not by distance: of five points, the second is a quarter of the
        // way to the end colour however far off it lies.
        const Color own = Mix(m_startColor, m_endColor, static_cast<float>(point) / (m_points.size() - 1));
        return Rgba::From(own * GetColor() * kWhite.WithAlpha(placement.alpha));
    };
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        AddCapsule(list, toScreen * m_points[i - 1], toScreen * m_points[i], pictureWidth / 2, colorAt(i - 1),
                   colorAt(i));
    }
}

}  // namespace platform

/*
 * Draws a picture over a node's rectangle as one quad, nine slices, a scrolling strip or a radial
 * sector. Draw settles the rectangle, the colour and the scale, selects the brush, and then hands
 * a Pieces to the one helper that suits. Linear fills work by clipping: the helpers lay out the
 * picture and Pieces::Add cuts each part to what is shown. A mask replaces the sprite by a masked
 * picture, which is made at the first draw that needs it and dropped when the sprite or the mask
 * changes.
 */
#include "platform/graphics/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/DrawList.h"
#include "platform/draw/MaskedPicture.h"
#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

/// A node's y runs up, a picture's down.
constexpr Rect kWholePicture{{0, 1}, {1, 0}};

// Linear in both directions, so a `uv` whose size is negative flips the picture: with
// kWholePicture the bottom of the rectangle gets v = 1. The rectangle must not be empty, as its
// size is divided by.
Vec2 UvAt(Vec2 point, const Rect& rect, const Rect& uv) {
    return uv.min + (point - rect.min) / rect.Size() * uv.Size();
}

// A square of 50 in a rectangle of 200 by 100 has ratios 4 and 2; the smaller makes it 100 by 100,
// centred.
Rect FittedInto(const Rect& rect, Vec2 size) {
    const Vec2 ratio = rect.Size() / size;
    return Rect::Around(rect.Centre(), size * std::min(ratio.x, ratio.y));
}

int AxisOf(Side side) {
    return side == Side::Left || side == Side::Right ? 0 : 1;
}

/// The part of the rectangle within `length` of one side.
Rect PartAt(Rect rect, Side side, float length) {
    const int axis = AxisOf(side);
    if (side == Side::Left || side == Side::Bottom) {
        rect.max[axis] = rect.min[axis] + length;
    } else {
        rect.min[axis] = rect.max[axis] - length;
    }
    return rect;
}

/// Adds the pieces of one picture to a list, leaving out what lies beyond `shown`.
struct Pieces {
    // Holds references to the caller's list and transform, so it must not outlive the draw call.
    DrawList& list;
    const Affine& toScreen;
    Rgba color;
    Rect shown;

    // Cuts the texture along with the rectangle: if only the left quarter is shown, u ends at a
    // quarter of its range. Empty parts are dropped, so callers may pass slices without width or
    // height.
    void Add(const Rect& rect, const Rect& uv) const {
        const Rect part = rect.Intersection(shown);
        if (part.IsEmpty()) return;
        list.AddQuad(toScreen, part, part == rect ? uv : Rect{UvAt(part.min, rect, uv), UvAt(part.max, rect, uv)},
                     color);
    }
};

/// Borders scale by one factor both ways, so that round corners stay round: down until they fit, and along with the
/// thickness of a picture that is sliced one way only, such as a bar.
float FittingBorderScale(const Sprite& sprite, Vec2 size, float scale) {
    const Border& border = sprite.GetBorder();
    const Vec2 both(border.left + border.right, border.top + border.bottom);
    // For a picture 60 by 20 with ends of 10 left and right, drawn 300 by 40, the scale doubles
    // with the thickness and the ends take 40 of the 300. This loop must come before the fitting
    // one, which has the last word: at a width of 30 it lowers the scale to 1.5.
    for (const int axis : {0, 1}) {
        if (both[axis] == 0) scale *= size[axis] / sprite.Size()[axis];
    }
    for (const int axis : {0, 1}) {
        if (both[axis] * scale > size[axis]) scale = size[axis] / both[axis];
    }
    return scale;
}

void AddSliced(const Pieces& pieces, const Sprite& sprite, Rect rect, float borderScale, Side origin) {
    const Border& border = sprite.GetBorder();
    // Low and high follow the node's axes, where y runs up, so the bottom border belongs to the
    // low corner.
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    if (pieces.shown != rect) {
        // A bar too short for both its ends is cut instead of squeezed.
        const int axis = AxisOf(origin);
        // With ends that take 40 together, a bar of 300 filled to a half is laid out 150 long with
        // both ends whole. Filled to 0.05 it is laid out 40 long, and Pieces::Add cuts it to 15.
        rect = PartAt(rect, origin, std::max(pieces.shown.Size()[axis], (low + high)[axis] * borderScale));
    }

    const Rect whole{{}, sprite.Size()};
    // Four lines each way bound the three rows and columns; `uvs` holds the matching texture
    // coordinates, index by index.
    const Vec2 lines[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    const Vec2 uvs[] = {kWholePicture.min, UvAt(low, whole, kWholePicture),
                        UvAt(whole.max - high, whole, kWholePicture), kWholePicture.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            pieces.Add({{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
                       {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}});
        }
    }
}

/// Lays whole copies of the strip end to end behind the window.
void AddStrip(const Pieces& pieces, const Strip& strip, const Rect& rect, float offset) {
    const float cell = rect.Size().y / strip.window;
    const float length = cell * strip.cells;
    // The distance from the picture's first end to the window's centre. With 10 cells of 30,
    // offset 0.2 gives 60 + 15, the middle of the third cell. Taking the floor makes negative
    // offsets wrap as well: -0.1 counts as 0.9.
    const float fromFirstEnd = (offset - std::floor(offset)) * length + cell / 2;
    float bottom = rect.Centre().y - (strip.fromBottom ? fromFirstEnd : length - fromFirstEnd);
    // Shifts by whole copies until the lowest one starts at or below the window's bottom, by less
    // than one length.
    bottom -= std::ceil((bottom - rect.min.y) / length) * length;
    // The extra copy makes up for what the first loses below the window. With 10 cells and a
    // window of 1 the bound is 1.1, so two copies are laid.
    for (int copy = 0; copy < strip.window / strip.cells + 1; ++copy, bottom += length) {
        pieces.Add({{rect.min.x, bottom}, {rect.max.x, bottom + length}}, kWholePicture);
    }
}

/// Anticlockwise from the right, in turns.
float TurnOf(Side side) {
    // Indexed by Side, so the order must follow that enum.
    constexpr float kTurns[] = {0.5f, 0, 0.75f, 0.25f};
    return kTurns[static_cast<int>(side)];
}

/// A fan from the middle to the rim, anticlockwise between two angles in turns.
void AddSector(const Pieces& pieces, const Rect& rect, float from, float to) {
    const auto vertex = [&](Vec2 point) {
        return Vertex{pieces.toScreen * point, UvAt(point, rect, kWholePicture), pieces.color};
    };
    // Dividing the ray by its longer component puts it on the edge of a square, which is then
    // stretched to the rectangle. An eighth of a turn therefore meets the corner whatever the
    // proportions.
    const auto rim = [&](float turn) {
        const Vec2 ray(std::cos(Radians(360 * turn)), std::sin(Radians(360 * turn)));
        return vertex(rect.Centre() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * rect.Size() / 2.f);
    };

    constexpr float kQuarter = 0.25f;
    // The middle, both ends and at most four corners make seven vertices, as a sector is less than
    // a full turn.
    std::array<Vertex, 8> fan{vertex(rect.Centre()), rim(from)};
    std::size_t count = 2;
    // Corners lie at odd eighths of a turn, and this finds the first one after `from`: 0.25 gives
    // 0.375. Without them the fan would cut straight across the picture's corners.
    for (float corner = (std::floor(from / kQuarter + 0.5f) + 0.5f) * kQuarter; corner < to; corner += kQuarter) {
        fan[count++] = rim(corner);
    }
    fan[count++] = rim(to);
    pieces.list.AddFan(std::span(fan).first(count));

    // Each cut fades out over one output pixel; a bare triangle's edge would be jagged.
    const Affine& toScreen = pieces.toScreen;
    // The sign follows the transform's determinant: mirroring reverses the fan's direction on the
    // screen, and with it the side that is outwards.
    const float pixel = std::copysign(1 / pieces.list.OutputScale(),
                                      toScreen.xAxis.x * toScreen.yAxis.y - toScreen.xAxis.y * toScreen.yAxis.x);
    const auto soften = [&](const Vertex& a, const Vertex& b) {
        const Vec2 along = b.position - a.position;
        const Vec2 outwards = Vec2(along.y, -along.x) / Length(along) * pixel;
        const Rgba clear{a.color.r, a.color.g, a.color.b, 0};
        pieces.list.AddFan({{a, b, {b.position + outwards, b.uv, clear}, {a.position + outwards, a.uv, clear}}});
    };
    // Both edges are passed in the fan's own direction, since `soften` takes the outside to be on
    // a fixed side of it.
    soften(fan[0], fan[1]);
    soften(fan[count - 1], fan[0]);
}

}  // namespace

Image::Image(SpritePtr sprite) : m_sprite(std::move(sprite)) {}

// Defined here because the header only declares MaskedPicture, and unique_ptr needs the complete
// type to delete it.
Image::~Image() = default;

void Image::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    m_sprite = attributes.Picture("sprite");
    m_keepAspect = attributes.Flag("keepAspect");
    m_additive = attributes.Flag("additive");
    m_borderScale = attributes.Number("borderScale", 1);

    SetFillAmount(attributes.Number("fillAmount", 1));
    m_fillMethod = attributes.Choice("fill", {"linear", "radial"}, FillMethod::Linear);
    // The names stand in the order of Side. The fill method must have been read before, because
    // the default origin depends on it.
    m_fillOrigin = attributes.Choice("fillOrigin", {"left", "right", "bottom", "top"},
                                     m_fillMethod == FillMethod::Radial ? Side::Top : Side::Left);
    m_clockwise = attributes.Flag("clockwise", true);

    m_strip = {attributes.Integer("stripCells"), attributes.Number("stripWindow", 1),
               attributes.Flag("stripFromBottom")};
    // The window's height is a divisor in AddStrip, and a factor of the native size that Draw
    // divides by.
    if (m_strip.window <= 0) attributes.Fail("stripWindow", "is not above 0");
    m_stripOffset = attributes.Number("stripOffset");
}

void Image::SetSprite(SpritePtr sprite) {
    // Setting the same sprite again keeps the masked picture, which would otherwise have to be
    // made anew.
    if (sprite != m_sprite) m_masked.reset();
    m_sprite = std::move(sprite);
}

void Image::SetNativeSize() {
    GetNode()->SetSize(PreferredSize());
}

void Image::SetFillAmount(float amount) {
    // A share of 0 / 0 counts as empty.
    m_fillAmount = amount > 0 ? std::min(amount, 1.f) : 0;
}

void Image::SetMask(std::shared_ptr<const Bitmap> mask) {
    // An empty mask counts as none.
    m_mask = mask && !mask->Bounds().IsEmpty() ? std::move(mask) : nullptr;
    m_masked.reset();
}

Vec2 Image::PreferredSize() {
    return m_sprite ? NativeSize() : Graphic::PreferredSize();
}

// A strip is as high as its window: 40 by 400 with 10 cells and a window of 1 gives 40 by 40. Call
// it only with a sprite set.
Vec2 Image::NativeSize() const {
    return m_sprite->Size() * Vec2(1, m_strip.cells > 0 ? m_strip.window / m_strip.cells : 1);
}

const SpritePtr& Image::ShownSprite(float outputWidth) {
    if (!m_mask) return m_sprite;
    // Made on demand, as the output width is known only while drawing. Later calls do not pass on
    // their width as long as this one is kept.
    if (!m_masked) m_masked = std::make_unique<MaskedPicture>(Slot<MadeCovers>(), m_sprite, m_mask, outputWidth);
    return m_masked->Current();
}

void Image::Draw(DrawList& list, const Placement& placement) {
    const Affine& toScreen = placement.toScreen;
    const Rect rect = m_sprite && m_keepAspect ? FittedInto(placement.rect, NativeSize()) : placement.rect;
    const Rgba color = Rgba::From(GetColor() * kWhite.WithAlpha(placement.alpha));
    if (color.a == 0 || m_fillAmount == 0 || rect.IsEmpty()) return;
    if (toScreen.Bounds(rect).Intersection(placement.clip).IsEmpty()) return;

    // A full radial fill is no sector: it takes the ordinary paths and so may be sliced.
    const bool isSector = m_fillMethod == FillMethod::Radial && m_fillAmount < 1;
    const bool isSliced = m_sprite && m_sprite->IsSliced() && !m_mask && !isSector;
    Vec2 stretch(1);
    if (m_sprite) {
        // A sliced picture stretches its borders by one factor both ways; AddSliced gets it below
        // as stretch.x.
        stretch =
            isSliced ? Vec2(FittingBorderScale(*m_sprite, rect.Size(), m_borderScale)) : rect.Size() / NativeSize();
    }
    float scale = std::max(stretch.x * Length(toScreen.xAxis), stretch.y * Length(toScreen.yAxis));
    if (toScreen.xAxis.y != 0) scale *= Brush::kTilted;
    list.Use(ShownSprite(rect.Size().x * list.OutputScale()),
             {m_additive ? Blend::Additive : Blend::Normal, IsGrey(), scale});

    const float filled = rect.Size()[AxisOf(m_fillOrigin)] * m_fillAmount;
    // Only linear fills depend on `shown`; AddSector does not read it.
    const Pieces pieces{list, toScreen, color, m_fillAmount < 1 ? PartAt(rect, m_fillOrigin, filled) : rect};
    if (isSector) {
        // Sectors run anticlockwise, so a clockwise one ends at the origin. A quarter from the top
        // spans 0 to 0.25 clockwise, and 0.25 to 0.5 the other way.
        const float from = TurnOf(m_fillOrigin) - (m_clockwise ? m_fillAmount : 0);
        AddSector(pieces, rect, from, from + m_fillAmount);
    } else if (isSliced) {
        AddSliced(pieces, *m_sprite, rect, stretch.x, m_fillOrigin);
    } else if (m_strip.cells > 0) {
        AddStrip(pieces, m_strip, rect, m_stripOffset);
    } else {
        pieces.Add(rect, kWholePicture);
    }
}

}  // namespace platform

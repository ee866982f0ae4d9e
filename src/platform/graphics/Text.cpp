/*
 * Shows a text in its node's rectangle and, where asked, sizes the node to the text. A change of
 * text or format goes through Changed, which forgets the layout and the measure and grows the node
 * at once; both are computed again when next needed. Layout serves drawing and depends on the box,
 * while Measure serves growing and depends only on a width. Effects touch neither, so they only
 * invalidate the mesh.
 */
#include "platform/graphics/Text.h"

#include <cmath>
#include <stdexcept>

#include "platform/draw/TextMesh.h"
#include "platform/graphics/Typography.h"
#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

/// A stretched node's size wavers by a rounding error as its parent moves.
bool IsAbout(Vec2 a, Vec2 b) {
    constexpr float kTolerance = 0.002f;
    return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance;
}

/// From a layout's coordinates, which run down from the top left, to the node's.
Affine LayoutToNode(const Rect& rect) {
    // The y axis is flipped about the top edge: in a rectangle from (-50, -20) to (50, 20), the
    // layout's (10, 5) lands on (-40, 15).
    return {.yAxis = {0, -1}, .origin = {rect.min.x, rect.max.y}};
}

}  // namespace

// An empty box means that the layout is out of date, and an empty measuredAtWidth says the same of
// the measure. Whatever changes the text or its format must reset both.
struct Text::Cache {
    Typography& typography = Slot<Typography>();

    std::optional<Vec2> box;
    TextLayout layout;
    TextMesh mesh;

    std::optional<float> measuredAtWidth;
    Vec2 measure{};
};

Text::Text() : m_cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

void Text::Configure(const Attributes& attributes) {
    Graphic::Configure(attributes);
    const TextStyle plain;
    const TextStyle* style =
        attributes.Has("style") ? m_cache->typography.FindStyle(attributes.String("style")) : &plain;
    if (!style) attributes.Fail("style", "is not among the text styles");
    // The style supplies what the attributes leave out, so a single text can differ from its style
    // in one member.
    Apply(style->With(attributes));

    // On a fresh text m_grow is still None while the style is applied, so nothing has been
    // measured yet and the text can be set without Changed.
    m_text = attributes.String("text");
    if (const std::string term = attributes.String("term"); !term.empty()) m_text = Translate(term);
    const bool hasBox = attributes.Has("size") || attributes.Has("stretch");
    // A text without a size of its own takes both measures from its words. The words listed here
    // must keep the order of Grow's values.
    m_grow = attributes.Choice("grow", {"none", "x", "y", "all"}, hasBox ? Grow::None : Grow::Both);
}

void Text::SetText(std::string text) {
    // Setting the same text every frame thus costs no new layout.
    if (text == m_text) return;
    m_text = std::move(text);
    Changed();
}

void Text::SetTerm(std::string_view term) {
    SetText(Translate(term));
}

void Text::SetStyle(const std::string& name) {
    const TextStyle* style = m_cache->typography.FindStyle(name);
    if (!style) throw std::invalid_argument("there is no text style \"" + name + "\"");
    Apply(*style);
}

void Text::Apply(const TextStyle& style) {
    SetFormat(style.format);
    SetEffects(style.effects);
    SetColor(style.color);
}

void Text::SetFormat(const TextFormat& format) {
    if (format == m_format) return;
    m_format = format;
    Changed();
}

void Text::SetFontSize(float size) {
    TextFormat format = m_format;
    format.size = size;
    SetFormat(format);
}

void Text::SetRich(bool rich) {
    TextFormat format = m_format;
    format.rich = rich;
    SetFormat(format);
}

void Text::SetEffects(const TextEffects& effects) {
    m_effects = effects;
    m_cache->mesh.Invalidate();
}

void Text::SetGrow(Grow grow) {
    m_grow = grow;
    GrowNode();
}

void Text::Changed() {
    m_cache->box.reset();
    m_cache->measuredAtWidth.reset();
    GrowNode();
}

// The width that a growing height depends on can change without the text hearing of it.
void Text::LateUpdate() {
    GrowNode();
}

// A large text off the screen, such as a word shown for a moment, keeps no pages of its glyphs alive.
void Text::OnDisable() {
    m_cache->mesh.Release();
}

void Text::GrowNode() {
    if (m_grow == Grow::None) return;
    const Vec2 size = GetNode()->Size();
    const Vec2 preferred = PreferredSize();
    // Only the measures that follow the text are replaced: under Grow::Height, a node of 200 by 30
    // whose text measures 180 by 60 becomes 200 by 60.
    const Vec2 wanted(m_grow == Grow::Height ? size.x : preferred.x, m_grow == Grow::Width ? size.y : preferred.y);
    if (!IsAbout(wanted, size)) GetNode()->SetSize(wanted);
}

Vec2 Text::PreferredSize() {
    // A width that follows the text must not also limit it, or a longer text would stay wrapped at
    // the width of the shorter one before it.
    return Measure(m_grow == Grow::Width || m_grow == Grow::Both ? kUnbounded : GetNode()->Size().x);
}

float Text::PreferredWidth() {
    return Measure(kUnbounded).x;
}

Vec2 Text::Measure(float maxWidth) {
    // Only the latest width is remembered, so asking for PreferredWidth on a text that wraps makes
    // the next PreferredSize measure again. An empty optional differs from any width, which forces
    // the first measurement.
    if (m_cache->measuredAtWidth != maxWidth) {
        m_cache->measure = MeasureText(m_cache->typography.GetFonts(), m_text, m_format, maxWidth);
        m_cache->measuredAtWidth = maxWidth;
    }
    return m_cache->measure;
}

const TextLayout& Text::Layout() {
    return LayoutIn(GetNode()->Size());
}

const TextLayout& Text::LayoutIn(Vec2 box) {
    if (!m_cache->box || !IsAbout(*m_cache->box, box)) {
        m_cache->layout = LayOutText(m_cache->typography.GetFonts(), m_text, m_format, box);
        m_cache->box = box;
        // The mesh was built from the layout just replaced. References handed out earlier now show
        // the new layout, as it is overwritten in place.
        m_cache->mesh.Invalidate();
        ++m_layoutCount;
    }
    return m_cache->layout;
}

Rect Text::InkRect() {
    const Rect rect = GetNode()->LocalRect();
    const Rect lines = LinesBox(Layout(), m_format, rect.Size());
    const Affine toNode = LayoutToNode(rect);
    // The flip swaps top and bottom, so the layout's larger y gives the lower edge of the result.
    return {toNode * Vec2(lines.min.x, lines.max.y), toNode * Vec2(lines.max.x, lines.min.y)};
}

void Text::Draw(DrawList& list, const Placement& placement) {
    const TextLayout& layout = LayoutIn(placement.rect.Size());
    // Generous, since a text that cannot shrink enough sticks out of its box on any side.
    const Rect reach{placement.rect.min - layout.size, placement.rect.max + layout.size};
    if (placement.toScreen.Bounds(reach).Intersection(placement.clip).IsEmpty()) return;

    m_cache->mesh.Draw(list, m_cache->typography.GetAtlas(), layout, placement.toScreen * LayoutToNode(placement.rect),
                       {GetColor() * kWhite.WithAlpha(placement.alpha), m_effects, IsGrey()});
}

}  // namespace platform

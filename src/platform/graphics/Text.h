#pragma once

#include <memory>
#include <string>

#include "platform/draw/TextStyle.h"
#include "platform/scene/Graphic.h"

namespace platform {

struct TextLayout;
struct TextStyle;

/// Which of its node's measures follow a text.
enum class Grow { None, Width, Height, Both };

/// UTF-8 text in its node's rectangle; by default centred, wrapped, and shrunk until it fits.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    /// Shows the term's text in the run's language.
    void SetTerm(std::string_view term);

    /// Takes format, effects and colour from a style of the TextStyles settings. Throws when there is none.
    void SetStyle(const std::string& name);
    const TextFormat& GetFormat() const { return m_format; }
    void SetFormat(const TextFormat& format);
    float FontSize() const { return m_format.size; }
    void SetFontSize(float size);
    /// Switch it off for what a player or a server wrote, which must not be able to style itself.
    void SetRich(bool rich);
    const TextEffects& Effects() const { return m_effects; }
    void SetEffects(const TextEffects& effects);
    void SetGrow(Grow grow);

    /// At the full font size, wrapped at the node's width unless that follows the text.
    Vec2 PreferredSize() override;
    /// At the full font size, without wrapping.
    float PreferredWidth();
    /// As it is drawn in the node's present rectangle.
    const TextLayout& Layout();
    /// What its lines take of the node's rectangle, in the node's coordinates: a box may be much wider than its words.
    Rect InkRect();
    /// How often it has been laid out.
    int LayoutCount() const { return m_layoutCount; }

    void Draw(DrawList& list, const Placement& placement) override;

protected:
    void Configure(const Attributes& attributes) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Cache;

    void Apply(const TextStyle& style);
    void Changed();
    void GrowNode();
    Vec2 Measure(float maxWidth);
    const TextLayout& LayoutIn(Vec2 box);

    std::string m_text;
    TextFormat m_format;
    TextEffects m_effects;
    Grow m_grow = Grow::None;
    int m_layoutCount = 0;
    std::unique_ptr<Cache> m_cache;
};

}  // namespace platform

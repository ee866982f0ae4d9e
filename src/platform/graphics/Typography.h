#pragma once

#include <map>
#include <string>

#include "platform/draw/GlyphAtlas.h"
#include "platform/draw/TextStyle.h"

namespace platform {

class Attributes;

struct TextStyle {
    TextFormat format;
    TextEffects effects;
    Color color;

    /// This style with what the attributes say of a text's look.
    TextStyle With(const Attributes& attributes) const;
};

/// What all texts of a run share: the typeface, its rasterised glyphs, and the styles of the TextStyles settings.
class Typography {
public:
    Typography();

    Fonts& GetFonts() { return m_fonts; }
    GlyphAtlas& GetAtlas() { return m_atlas; }
    /// Null when there is none of that name.
    const TextStyle* FindStyle(const std::string& name) const;

private:
    Fonts m_fonts;
    GlyphAtlas m_atlas{m_fonts};
    std::map<std::string, TextStyle> m_styles;
};

}  // namespace platform

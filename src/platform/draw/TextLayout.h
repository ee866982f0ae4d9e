#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "platform/draw/Markup.h"

namespace platform {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct PlacedGlyph {
    /// Its size is the one after fitting.
    StyledChar character;
    /// On the baseline, from the box's top left, y down.
    Vec2 pen{};
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// Of the lines together.
    Vec2 size{};
    /// What the text was shrunk by to fit.
    float scale = 1;
    int lineCount = 0;
    /// Where a further character would go, trailing spaces counted: the place for a caret.
    Vec2 end{};
};

/// Characters that the typeface lacks are spelled with others ("THB" for the baht sign) or left out.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextFormat& format, Vec2 box);

/// Where the lines stand in a box of that size: layout coordinates, from the box's top left, y down.
Rect LinesBox(const TextLayout& layout, const TextFormat& format, Vec2 box);

/// The size that the text takes without shrinking, when wrapped at `maxWidth`.
Vec2 MeasureText(Fonts& fonts, std::string_view text, const TextFormat& format, float maxWidth = kUnbounded);

}  // namespace platform

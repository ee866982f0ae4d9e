#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/draw/Fonts.h"

namespace platform {

/// Left or top, centre, right or bottom.
enum class Align : std::uint8_t { Start, Centre, End };

/// What decides where a text's glyphs go. Sizes are in the units of its box.
struct TextFormat {
    FontWeight weight = FontWeight::Bold;
    float size = 28;
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;
    /// From one baseline to the next, in sizes.
    float lineSpacing = 1.3f;
    bool wrap = true;
    /// Shrinks the text until it fits its box, but not below `minScale` of its size.
    bool fit = true;
    float minScale = 0.4f;
    /// Obeys `<color=…>`, `<size=…>` and `<b>`; otherwise they are shown as they stand.
    bool rich = true;

    bool operator==(const TextFormat&) const = default;
};

/// What is drawn under a text's glyphs. Lengths are in ems, so they follow its size.
struct TextEffects {
    Color shadowColor = kClear;
    /// Straight down.
    float shadowDrop = 0.07f;
    Color outlineColor = kClear;
    float outlineWidth = 0.08f;

    bool operator==(const TextEffects&) const = default;
};

}  // namespace platform

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/draw/TextStyle.h"

namespace platform {

struct StyledChar {
    char32_t code = 0;
    FontWeight weight = FontWeight::Bold;
    float size = 0;
    /// Set by a tag; otherwise the text's own colour holds.
    std::optional<Rgba> color;
};

/// Decodes UTF-8 and applies the tags if the format is rich. What only looks like a tag stays.
std::vector<StyledChar> ParseMarkup(std::string_view text, const TextFormat& format);

}  // namespace platform

/*
 * Turns a text into one styled character per code point, working from the front. For a rich
 * format, the rest of the text is first offered to the open tags, which either take a whole tag
 * off and change the current style, or leave the text untouched so that its '<' is decoded like
 * any other character.
 */
#include "platform/draw/Markup.h"

#include <algorithm>
#include <charconv>

#include "platform/text/Unicode.h"

namespace platform {
namespace {

constexpr std::size_t kLongestTag = 32;
constexpr int kMaxTagSize = 500;

/// The tags open at some point of a text. Each kind nests on its own, and closing what is not open does nothing.
class OpenTags {
public:
    // Each stack starts with the format's own value, or no colour, and never loses it, so back()
    // is always valid.
    explicit OpenTags(const TextFormat& format) : m_weights{format.weight}, m_sizes{format.size}, m_colors(1) {}

    StyledChar Style(char32_t code) const { return {code, m_weights.back(), m_sizes.back(), m_colors.back()}; }

    /// Takes a tag off the front of the text, if one is there.
    bool Take(std::string_view& text) {
        if (text.front() != '<') return false;
        // Both brackets count towards the limit, so a stray '<' costs a short look, not a search
        // of the whole text.
        const std::size_t end = text.substr(0, kLongestTag).find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "/b") return Close(m_weights);
        if (tag == "/size") return Close(m_sizes);
        if (tag == "/color") return Close(m_colors);
        if (tag.starts_with("size=")) return OpenSize(ValueOf(tag));
        if (tag.starts_with("color=")) return OpenColor(ValueOf(tag));
        if (tag != "b") return false;
        m_weights.push_back(FontWeight::ExtraBold);
        return true;
    }

    bool OpenSize(std::string_view value) {
        int size = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value must be a number: "12px" or one too large for an int leaves the tag as
        // text, while 900 becomes 500.
        if (error != std::errc{} || end != value.data() + value.size()) return false;
        m_sizes.push_back(std::clamp(size, 1, kMaxTagSize));
        return true;
    }

    /// An unknown colour changes nothing, which reads better than the tag itself would.
    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = Color::Parse(value);
        // Pushed even when unknown, so that the matching "/color" closes this tag and not the one
        // around it.
        m_colors.push_back(color ? Rgba::From(*color) : m_colors.back());
        return true;
    }

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // The length check keeps a lone quote from counting as both ends.
        const bool isQuoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        if (open.size() > 1) open.pop_back();
        return true;
    }

    std::vector<FontWeight> m_weights;
    std::vector<float> m_sizes;
    std::vector<std::optional<Rgba>> m_colors;
};

}  // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text, const TextFormat& format) {
    std::vector<StyledChar> characters;
    characters.reserve(text.size());
    OpenTags tags(format);
    while (!text.empty()) {
        if (format.rich && tags.Take(text)) continue;
        characters.push_back(tags.Style(PopCodePoint(text)));
    }
    return characters;
}

}  // namespace platform

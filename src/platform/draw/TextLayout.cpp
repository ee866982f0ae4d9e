/*
 * Turns a string into glyphs placed in a box. Measuring happens once, at the unshrunk size;
 * breaking lines works on those measurements alone, so it can be repeated cheaply for each trial
 * scale. A trial divides the box by the scale and leaves the text as it is, so widths and heights
 * stay in unshrunk units until LayOutText multiplies them by the scale it chose. Lines are index
 * ranges into the measured characters and are of no use without that same vector.
 */
#include "platform/draw/TextLayout.h"

#include <algorithm>

namespace platform {
namespace {

/// A box that was sized to its text must hold it, whatever the rounding.
constexpr float kSlack = 1.0001f;
// Each round halves the range of scales: with a minScale of 0.4 it narrows from 0.6 to 0.6 / 128,
// about 0.005.
constexpr int kFittingRounds = 7;

struct Spelling {
    char32_t code;
    std::string_view text;
};

// Consulted only for characters that the typeface lacks, and for the tab, which as a control
// character never counts as present. The replacement letters are added without asking the typeface
// for them.
constexpr Spelling kSpellings[] = {
    {U'\t', " "},  {U'\u2009', " "}, {U'\u202F', " "}, {U'\u2011', "-"}, {U'→', "->"},  {U'₨', "Rs"},
    {U'฿', "THB"}, {U'₴', "UAH"},    {U'৳', "Tk"},     {U'₪', "ILS"},    {U'₸', "KZT"}, {U'₿', "BTC"},
};

/// A character measured at its unshrunk size.
struct Measured {
    StyledChar character;
    float advance = 0;
    /// Against the one before, unless this one starts a line.
    float kerning = 0;
};

// A half-open range of indices. It includes the blanks and the newline that end the line, so the
// next line starts exactly at `end`.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    /// Without trailing spaces.
    float width = 0;
    /// Of its largest character.
    float size = 0;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{};
    bool splitsWord = false;
};

std::vector<Measured> Measure(Fonts& fonts, std::string_view text, const TextFormat& format) {
    std::vector<Measured> measured;
    measured.reserve(text.size());
    const auto add = [&](StyledChar character, char32_t code) {
        character.code = code;
        // The first character is kerned as if after a space. TakeLine leaves out the kerning of
        // whichever character starts a line, so what is stored there does no harm.
        const char32_t previous = measured.empty() ? U' ' : measured.back().character.code;
        const float advance = code == '\n' ? 0 : fonts.Advance(character.weight, code);
        const float kerning = fonts.Kerning(character.weight, previous, code);
        measured.push_back({character, advance * character.size, kerning * character.size});
    };
    for (const StyledChar& character : ParseMarkup(text, format)) {
        const char32_t code = character.code;
        if (code == '\n' || (code >= ' ' && fonts.Has(character.weight, code))) {
            add(character, code);
        } else if (const auto* spelling = std::ranges::find(kSpellings, code, &Spelling::code);
                   spelling != std::end(kSpellings)) {
            for (const char letter : spelling->text) add(character, letter);
        }
    }
    return measured;
}

/// Kana and Chinese characters are written without spaces, and may start a line anywhere.
bool IsIdeograph(char32_t code) {
    // Ideographic punctuation such as U+3002 lies below this range, so it does not start a line by
    // this rule but takes the character before it along.
    return code >= 0x3040 && code <= 0x9FFF;
}

// There is no break before a space, so a run of spaces stays whole at the end of the line it
// follows.
bool MayBreakBetween(char32_t left, char32_t right) {
    return right != ' ' && (left == ' ' || IsIdeograph(right));
}

/// The longest line from `first` that stays within the width; it takes at least one character if any is left.
Line TakeLine(std::span<const Measured> text, std::size_t first, float maxWidth, bool& splitsWord) {
    Line line{first, first};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const StyledChar& character = text[i].character;
        // At this point `line` still ends before character i. Requiring a width keeps leading
        // spaces from being broken off as a line of their own.
        if (i > first && MayBreakBetween(text[i - 1].character.code, character.code) && line.width > 0) {
            atLastBreak = line;
        }
        pen += text[i].advance + (i > first ? text[i].kerning : 0);
        const bool isBlank = character.code == ' ' || character.code == '\n';
        // Blanks may hang over the edge. With advances of 1 and a width of 4, "ab cd" overflows at
        // 'd' and returns to the break before 'c', giving a line of three characters and width 2.
        // The first character is taken however wide it is, or BreakLines would never advance.
        if (!isBlank && pen > maxWidth && i > first) {
            splitsWord |= !atLastBreak;
            return atLastBreak.value_or(line);
        }
        line = {first, i + 1, isBlank ? line.width : pen, std::max(line.size, character.size)};
        if (character.code == '\n') break;
    }
    return line;
}

Block BreakLines(std::span<const Measured> text, const TextFormat& format, float maxWidth) {
    Block block;
    std::size_t next = 0;
    // Runs at least once, so even an empty text has one line, of the format's size. Fits relies on
    // that when it takes the front and back lines.
    do {
        Line line = TakeLine(text, next, format.wrap ? maxWidth * kSlack : kUnbounded, block.splitsWord);
        if (line.first == line.end) line.size = format.size;
        block.size = {std::max(block.size.x, line.width), block.size.y + line.size * format.lineSpacing};
        block.lines.push_back(line);
        next = line.end;
    } while (next < text.size());
    return block;
}

/// The gap between lines may stick out of the box above the first and below the last.
bool Fits(const Block& block, const TextFormat& format, Vec2 box) {
    // One line of size 28 at spacing 1.3 is 36.4 high, of which 8.4 is outer gap, so a box 28 high
    // holds it.
    const float outerGap = (format.lineSpacing - 1) * (block.lines.front().size + block.lines.back().size) / 2;
    return !block.splitsWord && block.size.x <= box.x * kSlack && block.size.y - outerGap <= box.y * kSlack;
}

/// Shrinking the text is the same as widening its box, so nothing is measured again.
float FittingScale(std::span<const Measured> text, const TextFormat& format, Vec2 box) {
    const auto fits = [&](float scale) { return Fits(BreakLines(text, format, box.x / scale), format, box / scale); };
    if (!format.fit || box.x <= 0 || box.y <= 0 || fits(1)) return 1;
    // `high` is known not to fit, and `low` is either a scale that did or minScale. If the text
    // does not fit even at minScale, it is laid out at that scale and sticks out of the box.
    float low = format.minScale;
    float high = 1;
    for (int round = 0; round < kFittingRounds; ++round) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

// Room may be negative: a text too large for its box sticks out equally on both sides when
// centred, and at the start when aligned to the end.
float Offset(Align align, float room) {
    return align == Align::Start ? 0 : align == Align::Centre ? room / 2 : room;
}

void PlaceLine(std::span<const Measured> line, Vec2 pen, TextLayout& layout) {
    for (const Measured& measured : line) {
        if (&measured != line.data()) pen.x += measured.kerning * layout.scale;
        StyledChar character = measured.character;
        character.size *= layout.scale;
        // Blanks move the pen but leave no glyph, so there may be fewer glyphs than measured
        // characters.
        if (character.code > ' ') layout.glyphs.push_back({character, pen});
        pen.x += measured.advance * layout.scale;
    }
    // Overwritten by each line, so the last one's end remains.
    layout.end = pen;
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextFormat& format, Vec2 box) {
    const std::vector<Measured> measured = Measure(fonts, text, format);
    const float scale = FittingScale(measured, format, box);
    // Must break at the same width as the trial that fitted, or the lines could differ from those
    // that were checked. A box without width does not wrap, and its lines are then aligned about
    // its left edge.
    const Block block = BreakLines(measured, format, box.x > 0 ? box.x / scale : kUnbounded);

    TextLayout layout{.size = block.size * scale, .scale = scale, .lineCount = static_cast<int>(block.lines.size())};
    layout.glyphs.reserve(measured.size());
    float top = Offset(format.vertical, box.y - layout.size.y);
    for (const Line& line : block.lines) {
        // Capitals and digits, rather than the typeface's tall line, sit in the middle.
        const float baseline = top + line.size * scale * (format.lineSpacing + Fonts::kCapHeight) / 2;
        const float left = Offset(format.horizontal, box.x - line.width * scale);
        PlaceLine(std::span(measured).subspan(line.first, line.end - line.first), {left, baseline}, layout);
        top += line.size * scale * format.lineSpacing;
    }
    return layout;
}

// Uses the same offsets as LayOutText, so it agrees with the glyphs only for the format and box
// that they were laid out with.
Rect LinesBox(const TextLayout& layout, const TextFormat& format, Vec2 box) {
    const Vec2 min{Offset(format.horizontal, box.x - layout.size.x), Offset(format.vertical, box.y - layout.size.y)};
    return {min, min + layout.size};
}

// The height includes the outer gaps that Fits forgives, so a box of this size has some height to
// spare.
Vec2 MeasureText(Fonts& fonts, std::string_view text, const TextFormat& format, float maxWidth) {
    return BreakLines(Measure(fonts, text, format), format, maxWidth > 0 ? maxWidth : kUnbounded).size;
}

}  // namespace platform

/*
 * Checks the text pipeline from characters to pixels: a string is laid out into placed glyphs, a
 * mesh draws them into a list through a shared glyph atlas, and a screenshot or the page's bitmap
 * shows the result. The earlier tests look only at layouts, which they read back as strings with a
 * bar at each line break. The later ones are about ownership: atlas pages are reference counted,
 * so a test that expects a page to go must first drop the references held by its meshes, its draw
 * list and its own variables.
 */
#include "platform/draw/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/draw/Screenshot.h"
#include "platform/draw/TextMesh.h"
#include "platform/resources/Resources.h"
#include "platform/text/Unicode.h"

namespace platform {
namespace {

// GoogleTest builds a new fixture for each test, so a change to `format` in one test does not
// reach another. Both helpers read `format` at the time of the call, so set it before measuring a
// width or laying out a text.
class Typesetting : public testing::Test {
protected:
    /// The glyphs that are drawn, with a bar between lines.
    std::string Shown(std::string_view text, Vec2 box = {5000, 500}) {
        std::string shown;
        float baseline = 0;
        for (const PlacedGlyph& glyph : LayOutText(fonts, text, format, box).glyphs) {
            // A line break shows only as a change of pen height. The check for an empty string
            // keeps the first glyph, whose baseline is rarely 0, from starting the result with a
            // bar.
            if (!shown.empty() && glyph.pen.y != baseline) shown += '|';
            baseline = glyph.pen.y;
            AppendUtf8(shown, glyph.character.code);
        }
        return shown;
    }

    float WidthOf(std::string_view text) { return MeasureText(fonts, text, format).x; }

    Fonts fonts{Resources::FindContentDir() / "fonts"};
    TextFormat format;
};

TEST_F(Typesetting, ShowsOnlyWhatCanBeRead) {
    // Spaces take up width but place no glyph, so they are missing from the expected strings. A
    // broken UTF-8 sequence is dropped without the valid byte after it: \xC3 goes but the bracket
    // stays. Well-formed colour and size tags vanish even when their value is nonsense or they
    // close nothing, whereas <size=big> stays as text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"a\r\nb", "a|b"},
        {"Win！€₹", "Win！€₹"},
        {"฿5", "THB5"},
        {"a们😀b", "ab"},
        {"a\xFF\xC3(\xE2\x82", "a("},
        {"<b>a</b></b></size><color=nonsense>b", "ab"},
        {"1<2 <i>x <size=big>", "1<2<i>x<size=big>"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown);

    format.rich = false;
    EXPECT_EQ(Shown("<size=400>a"), "<size=400>a");
}

TEST_F(Typesetting, TagsNestAndShareABaseline) {
    const auto glyphs = LayOutText(fonts, "<color=#00A806><size=45>$</size>5</color>!", format, {500, 100}).glyphs;

    // The assertion must stop the test here if the count is wrong, since the lines below index the
    // glyphs.
    ASSERT_EQ(glyphs.size(), 3);
    EXPECT_EQ(glyphs[0].character.size, 45);
    EXPECT_EQ(glyphs[1].character.size, format.size);
    EXPECT_EQ(glyphs[1].character.color, (Rgba{0x00, 0xA8, 0x06, 255}));
    EXPECT_FALSE(glyphs[2].character.color);
    EXPECT_EQ(glyphs[0].pen.y, glyphs[2].pen.y);
}

TEST_F(Typesetting, WrapsAtSpacesAndSplitsOnlyWordsThatAreTooLong) {
    // With shrinking on, a text that is too wide would be scaled down before a word is split, so
    // it is turned off to see the wrapping alone.
    format.fit = false;
    // The box is exactly as wide as "one two", so a line that just fits must stay whole and the
    // space after it must not count against the width.
    EXPECT_EQ(Shown("one two three", {WidthOf("one two"), 500}), "onetwo|three");
    EXPECT_EQ(Shown("0000000", {WidthOf("000"), 500}), "000|000|0");
    EXPECT_EQ(Shown("あいう", {WidthOf("あい"), 500}), "あい|う");
    // A box narrower than any glyph still gets one glyph on each line, so the layout always moves
    // forward.
    EXPECT_EQ(Shown("ab", {1, 500}), "a|b");

    format.wrap = false;
    EXPECT_EQ(Shown("one two", {10, 500}), "onetwo");
}

TEST_F(Typesetting, ShrinksNoMoreThanNeededAndBeforeSplittingAWord) {
    const Vec2 natural = MeasureText(fonts, "Congratulations", format);
    // A box of exactly the measured size must not shrink the text at all, so measuring and layout
    // have to agree to the last bit.
    EXPECT_EQ(LayOutText(fonts, "Congratulations", format, natural).scale, 1);

    const TextLayout narrow = LayOutText(fonts, "Congratulations", format, {natural.x * 0.7f, 500});
    EXPECT_EQ(narrow.lineCount, 1);
    // The width alone asks for 0.7. The band runs from 0.689 to 0.701, so the scale may fall
    // slightly below that but hardly above it.
    EXPECT_NEAR(narrow.scale, 0.695, 0.006);

    EXPECT_EQ(LayOutText(fonts, std::string(5000, 'x'), format, {100, 30}).scale, format.minScale);
}

TEST_F(Typesetting, InkLandsWhereTheLayoutSaysAtAnyOutputScale) {
    format.size = 200;
    GlyphAtlas atlas(fonts);
    const TextLayout layout = LayOutText(fonts, "H", format, kDesignSize);
    TextMesh mesh;
    for (const float scale : {0.1f, 0.4f}) {
        for (const Color outline : {kClear, kWhite}) {
            DrawList list;
            list.Clear(scale);
            // The same mesh and layout serve every scale and outline, so the mesh has to be told
            // to build its glyphs again.
            mesh.Invalidate();
            mesh.Draw(list, atlas, layout, {}, {.effects = {.outlineColor = outline}});
            const Bitmap shot = Screenshot(list, kDesignSize * scale);

            PixelRect ink;
            for (int y = 0; y < shot.Height(); ++y) {
                for (int x = 0; x < shot.Width(); ++x) {
                    if (shot.At(x, y).r > 128) ink = ink.Union({x, y, x + 1, y + 1});
                }
            }
            // The two edges add up to twice the centre, so a centred letter gives the full width
            // of the picture. A tolerance of 1.5 on the sum is 0.75 pixels on the centre.
            EXPECT_NEAR(ink.left + ink.right, kDesignSize.x * scale, 1.5);
            EXPECT_NEAR(ink.top + ink.bottom, kDesignSize.y * scale, 1.5);
            // The outline adds 0.08 of the text size above and below. At an alpha of 1 that is 2 *
            // 0.08 * 200 = 32 design units, or 3.2 pixels at scale 0.1.
            EXPECT_NEAR(ink.Height(), (Fonts::kCapHeight + 2 * 0.08 * outline.a) * 200 * scale, 1.5);
        }
    }
}

// Drawing a glyph at another size, with an outline, leaves what the typeface measures afterwards as it was.
TEST_F(Typesetting, DrawingLeavesTheMeasuresAlone) {
    Fonts fresh(Resources::FindContentDir() / "fonts");
    fonts.Rasterize(FontWeight::Bold, 'W', 37, 3);
    EXPECT_EQ(fonts.Advance(FontWeight::Bold, 'W'), fresh.Advance(FontWeight::Bold, 'W'));
    EXPECT_EQ(fonts.Kerning(FontWeight::Bold, 'A', 'V'), fresh.Kerning(FontWeight::Bold, 'A', 'V'));
}

// A weight whose file cannot be read is named at its first use, and the others still read.
TEST_F(Typesetting, AFontFileThatCannotBeReadIsNamed) {
    const std::filesystem::path folder = testing::TempDir() + "/half-fonts";
    std::filesystem::create_directories(folder);
    // The folder outlives the run, so the copy must accept a file left there earlier.
    std::filesystem::copy_file(Resources::FindContentDir() / "fonts" / "Mplus2-Bold.otf", folder / "Mplus2-Bold.otf",
                               std::filesystem::copy_options::overwrite_existing);
    // This stands outside the try block: the missing weight must not throw until something asks
    // for it.
    Fonts half(folder);
    EXPECT_EQ(half.Advance(FontWeight::Bold, 'W'), fonts.Advance(FontWeight::Bold, 'W'));
    try {
        half.Advance(FontWeight::Medium, 'W');
        ADD_FAILURE() << "a missing font was read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Mplus2-Medium.otf"), std::string::npos) << error.what();
    }
}

// More new glyphs than a page remembers changes, which would send the whole page to the card again.
TEST_F(Typesetting, ATextsNewGlyphsChangeTheirPageOnceAndOnlyWhereTheyLie) {
    format.size = 30;
    GlyphAtlas atlas(fonts);
    TextMesh mesh;
    DrawList list;
    mesh.Draw(list, atlas, LayOutText(fonts, "A", format, kDesignSize), {}, {});
    const SpritePtr page = atlas.Find(FontWeight::Bold, 'A', GlyphAtlas::PixelSizeFor(30)).page;
    ASSERT_TRUE(page);
    const Bitmap& pixels = *page->LiveBitmap();
    const std::uint32_t before = pixels.Version();

    const std::string text = "BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    mesh.Invalidate();
    // The unbounded width keeps the text from shrinking, so its glyphs are packed at the same
    // pixel size that the lookups below ask for.
    mesh.Draw(list, atlas, LayOutText(fonts, text, format, {kUnbounded, 100}), {}, {});
    // All 51 new letters have to arrive as one change to the bitmap, not one each.
    EXPECT_EQ(pixels.Version(), before + 1);
    const PixelRect changed = pixels.ChangedSince(before);
    for (const char code : text) {
        const glm::ivec2 centre = atlas.Find(FontWeight::Bold, code, GlyphAtlas::PixelSizeFor(30)).uv.Centre();
        EXPECT_FALSE(changed.Intersection({centre.x, centre.y, centre.x + 1, centre.y + 1}).IsEmpty()) << code;
    }
}

// A title listed before its page grew, in the same frame, still shows its own glyphs.
TEST_F(Typesetting, ALargeGlyphsPageIsAsHighAsItsGlyphsAndGrowsUnderTheTextsDrawnFromIt) {
    format.size = 70;
    GlyphAtlas atlas(fonts);
    TextMesh first, more;
    DrawList list;
    first.Draw(list, atlas, LayOutText(fonts, "Ag", format, kDesignSize), {}, {});
    const SpritePtr page = list.Batches().front().sprite;
    const Bitmap& pixels = *page->LiveBitmap();
    const int lowHeight = pixels.Height();
    EXPECT_LT(lowHeight, 512);
    const Bitmap before = Screenshot(list, kDesignSize / 4.f);

    const std::string text = "BCDEFGHIJK";
    // The second text lies below the visible area, so any difference between the two screenshots
    // comes from the first text's glyphs.
    const Affine offScreen{.origin = {0, 5000}};
    more.Draw(list, atlas, LayOutText(fonts, text, format, {kUnbounded, 100}), offScreen, {});
    EXPECT_EQ(list.Batches().back().sprite, page);
    EXPECT_GT(pixels.Height(), lowHeight);
    EXPECT_TRUE(std::ranges::equal(Screenshot(list, kDesignSize / 4.f).Pixels(), before.Pixels()));
}

// Glyphs this large take a page each.
TEST_F(Typesetting, AGlyphsPageLivesWhileATextIsDrawnFromIt) {
    constexpr int kLarge = 480;
    GlyphAtlas atlas(fonts);
    const AtlasGlyph held = atlas.Find(FontWeight::Bold, 'M', kLarge);
    // Only a weak pointer is kept, so nothing in the test holds this page, unlike those of 'M' and
    // 'a'.
    const std::weak_ptr<const Sprite> unheld = atlas.Find(FontWeight::Bold, 'W', kLarge).page;
    const SpritePtr textPage = atlas.Find(FontWeight::Bold, 'a', 30).page;
    atlas.Find(FontWeight::Bold, 'O', kLarge);
    ASSERT_NE(held.page, textPage);

    EXPECT_TRUE(unheld.expired());
    EXPECT_EQ(atlas.Find(FontWeight::Bold, 'M', kLarge).page, held.page);
    // A glyph whose page has gone must be packed again, not answered from a stale entry.
    const AtlasGlyph again = atlas.Find(FontWeight::Bold, 'W', kLarge);
    ASSERT_TRUE(again.page);
    EXPECT_GT(again.uv.Size().x, 0);
    EXPECT_EQ(atlas.Find(FontWeight::Bold, 'a', 30).page, textPage);
}

// A large word shown for a moment must not hold its page for the rest of the run.
TEST_F(Typesetting, TextsShareAPageThatGoesWithTheLastOfThem) {
    format.size = 200;
    GlyphAtlas atlas(fonts);
    DrawList list;
    const auto pageOf = [&](TextMesh& mesh, std::string_view text) {
        // Clearing first makes the front batch this mesh's own, and drops the list's hold on the
        // page drawn before.
        list.Clear();
        mesh.Draw(list, atlas, LayOutText(fonts, text, format, kDesignSize), {}, {});
        return std::weak_ptr<const Sprite>(list.Batches().front().sprite);
    };
    TextMesh ready, again, go;
    const std::weak_ptr<const Sprite> page = pageOf(ready, "Re");
    // A text whose glyphs are all there packs nothing, and the next goes on packing where the first left off.
    EXPECT_EQ(pageOf(again, "eR").lock(), page.lock());
    EXPECT_EQ(pageOf(go, "Go").lock(), page.lock());
    // The list's batches hold the page too, and it could not expire below while they did.
    list.Clear();

    ready.Release();
    again.Release();
    EXPECT_FALSE(page.expired());
    go.Release();
    EXPECT_TRUE(page.expired());
    EXPECT_FALSE(pageOf(go, "Go").expired());
}

// Only pages that are still drawn from fill the atlas; those let go make room.
TEST_F(Typesetting, AFullAtlasStartsAfreshAndATextMovesOffItsOldPage) {
    format.size = 200;
    GlyphAtlas atlas(fonts);
    const TextLayout layout = LayOutText(fonts, "A", format, kDesignSize);
    TextMesh mesh;
    DrawList list;
    mesh.Draw(list, atlas, layout, {}, {});
    const std::weak_ptr<const Sprite> firstPage = list.Batches().front().sprite;
    // Fifty lookups of large glyphs, none of them kept, must not use the atlas up.
    for (int pass = 0; pass < 2; ++pass) {
        for (char32_t code = 'B'; code <= 'Z'; ++code) atlas.Find(FontWeight::Bold, code, 480);
    }
    ASSERT_EQ(atlas.Generation(), 0) << "pages that nothing draws from";
    std::vector<SpritePtr> held;
    // Ideographs are as wide as they are high, so that each fills a page of its own.
    for (char32_t code = 0x4E00; code < 0x4E40 && atlas.Generation() == 0; ++code)
        held.push_back(atlas.Find(FontWeight::Bold, code, 480).page);
    ASSERT_NE(atlas.Generation(), 0);
    // The mesh still holds its first page, which accounts for the one page fewer here.
    EXPECT_GE(held.size(), GlyphAtlas::kMaxPages - 1);

    list.Clear();
    EXPECT_FALSE(firstPage.expired());
    // There is no Invalidate here: the mesh has to notice the new generation by itself and let go
    // of its old page.
    mesh.Draw(list, atlas, layout, {}, {});
    list.Clear();
    EXPECT_TRUE(firstPage.expired());
}

}  // namespace
}  // namespace platform

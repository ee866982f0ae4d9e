#include <SDL_render.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/draw/DriverWarmUp.h"
#include "platform/draw/Filtering.h"
#include "platform/draw/MaskedPicture.h"
#include "platform/draw/Painter.h"
#include "platform/draw/Preparing.h"
#include "platform/draw/Screenshot.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

constexpr Rgba kOpaqueWhite{255, 255, 255, 255};
constexpr Rgba kOpaqueBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
/// A tenth of the design screen, with a margin of 10 pixels at either side.
constexpr Vec2 kOutput{95, 133.4f};

void Add(DrawList& list, const SpritePtr& sprite, const Rect& rect, Rgba color = kOpaqueWhite, Brush brush = {}) {
    list.Use(sprite, brush);
    list.AddQuad({}, rect, {{0, 0}, {1, 1}}, color);
}

struct Shape {
    SpritePtr sprite;
    Rect rect;
    Rect clip = kDesignScreen;
};

DrawList Listed(const std::vector<Shape>& shapes) {
    DrawList list;
    for (const Shape& shape : shapes) {
        list.SetClip(shape.clip);
        Add(list, shape.sprite, shape.rect);
    }
    return list;
}

class Painting : public testing::Test {
protected:
    Bitmap Paint() {
        painter.Paint(list);
        SDL_RenderFlush(renderer.get());
        return ToBitmap(surface);
    }

    /// Red on the left, blue on the right.
    static Bitmap Halves() {
        Bitmap halves(16, 16, kRed);
        for (int y = 0; y < 16; ++y) std::fill_n(&halves.At(8, y), 8, kBlue);
        return halves;
    }

    /// Halves baked into `folder` as `name`, as the build bakes a picture of 16 by 16 design pixels.
    static SpritePtr BakedHalves(const TempFolder& folder, const std::string& name) {
        ReplaceFile(folder.Path() / (name + ".png"), Halves().EncodePng());
        ReplaceFile(folder.Path() / (name + ".meta"), "16 16 0 0 0 0");
        return Sprite::FromBaked(folder.Path(), name);
    }

    /// A pixel on the left of the picture drawn over the whole screen at `scale`.
    Rgba PaintAt(const SpritePtr& sprite, float scale) {
        list.Clear();
        Add(list, sprite, kDesignScreen, kOpaqueWhite, {.scale = scale});
        return Paint().At(10, 60);
    }

    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 95, 133, 32, SDL_PIXELFORMAT_RGBA32)};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                           SDL_DestroyRenderer};
    Painter painter{renderer.get()};
    DrawList list;
};

TEST_F(Painting, WindowAndScreenshotAgreeOnLetterboxClipBlendAndGrey) {
    const SpritePtr red = Sprite::FromBitmap("red", Bitmap(750, 200, kRed));
    Add(list, nullptr, {{-500, 0}, {2000, 1334}}, kBlue);
    Add(list, red, {{0, 0}, {750, 200}}, kOpaqueWhite, {.blend = Blend::Additive});
    Add(list, red, {{0, 200}, {750, 400}}, kOpaqueWhite, {.grey = true});
    list.SetClip({{0, 0}, {300, 1334}});
    Add(list, red, {{0, 400}, {750, 600}});

    for (const Bitmap& picture : {Paint(), Screenshot(list, kOutput)}) {
        EXPECT_EQ(picture.At(5, 100), kBackgroundColor);
        EXPECT_EQ(picture.At(90, 100), kBackgroundColor);
        EXPECT_EQ(picture.At(40, 10), (Rgba{255, 0, 255, 255}));
        EXPECT_EQ(picture.At(40, 30), kRed.Greyed());
        EXPECT_EQ(picture.At(35, 50), kRed);
        EXPECT_EQ(picture.At(45, 50), kBlue);
    }
}

TEST_F(Painting, FollowsALiveBitmapAndFreesTexturesWithTheirSprite) {
    const auto pixels = std::make_shared<Bitmap>(8, 8, kRed);
    SpritePtr sprite = Sprite::FromLiveBitmap("live", pixels);
    Add(list, sprite, kDesignScreen);
    EXPECT_EQ(Paint().At(40, 60), kRed);

    pixels->Fill(kBlue);
    EXPECT_EQ(Paint().At(40, 60), kBlue);
    EXPECT_EQ(painter.UploadedPictureCount(), 1);

    sprite.reset();
    list.Clear();
    Paint();
    EXPECT_EQ(painter.UploadedPictureCount(), 0);
}

// Its texture coordinates are in pixels, so that those handed out while it was smaller still find the same pixels.
TEST_F(Painting, DrawsABitmapThatGrowsDownFromItsPixelsAtEachSize) {
    const auto pixels = std::make_shared<Bitmap>(8, 4, kRed);
    const SpritePtr sprite = Sprite::FromGrowingBitmap("growing", pixels);
    const auto drawn = [&](const Rect& uv) {
        list.Clear();
        list.Use(sprite, {});
        list.AddQuad({}, kDesignScreen, uv, kOpaqueWhite);
        return std::array{Paint().At(40, 60), Screenshot(list, kOutput).At(40, 60)};
    };
    const Rect top{{0, 0}, {8, 4}};
    EXPECT_EQ(drawn(top), (std::array{kRed, kRed}));

    pixels->GrowDown(8, kBlue);
    EXPECT_EQ(pixels->At(7, 3), kRed);
    EXPECT_EQ(drawn(top), (std::array{kRed, kRed}));
    EXPECT_EQ(drawn({{0, 4}, {8, 8}}), (std::array{kBlue, kBlue}));
    EXPECT_EQ(painter.UploadedPictureCount(), 1);
}

// Glyph pages keep only their alpha; the window and a screenshot both see each change of it, and of its size.
TEST_F(Painting, DrawsWhiteInkFromItsAlphaThroughEveryChange) {
    const auto ink = std::make_shared<Bitmap>(Bitmap::WhiteInk(8, 4));
    const SpritePtr sprite = Sprite::FromGrowingBitmap("ink", ink);
    const auto drawn = [&](const Rect& uv, bool grey) {
        list.Clear();
        Add(list, nullptr, kDesignScreen, kRed);
        list.Use(sprite, {.grey = grey});
        list.AddQuad({}, kDesignScreen, uv, kOpaqueWhite);
        return std::array{Paint().At(40, 60), Screenshot(list, kOutput).At(40, 60)};
    };
    const Rect top{{0, 0}, {8, 4}};
    const auto inked = [&](std::uint8_t alpha, int height) {
        for (int y = 0; y < height; ++y) std::fill_n(&ink->InkAt(0, y), 8, alpha);
        ink->MarkChanged(ink->Bounds());
    };
    EXPECT_EQ(drawn(top, false), (std::array{kRed, kRed}));

    inked(255, 4);
    EXPECT_EQ(drawn(top, false), (std::array{kOpaqueWhite, kOpaqueWhite}));
    EXPECT_EQ(drawn(top, true), (std::array{kOpaqueWhite, kOpaqueWhite}));
    inked(0, 4);
    EXPECT_EQ(drawn(top, false), (std::array{kRed, kRed}));
    EXPECT_EQ(drawn(top, true), (std::array{kRed, kRed}));

    ink->GrowDown(8, {255, 255, 255, 0});
    inked(255, 8);
    EXPECT_EQ(drawn({{0, 4}, {8, 8}}, false), (std::array{kOpaqueWhite, kOpaqueWhite}));
    EXPECT_EQ(ink->Widened({2, 6, 3, 7}).At(0, 0), kOpaqueWhite);
}

// Shown small first, a picture has only its reduced copies; shown large, it needs its own pixels again.
TEST_F(Painting, DrawsAPictureThatGrowsFromTheCopyThatSuitsEachSize) {
    const SpritePtr sprite = Sprite::FromBitmap("halves", Halves());
    const auto paintAt = [&](float scale) { return PaintAt(sprite, scale); };

    const Rgba tiny = paintAt(0.25f);
    EXPECT_NE(tiny, kRed);
    EXPECT_GT(tiny.b, 0);
    EXPECT_EQ(paintAt(10), kRed);
    EXPECT_EQ(paintAt(0.25f), tiny);
    EXPECT_EQ(painter.UploadedPictureCount(), 1);
}

// A reduced copy that is not drawn for a while is let go, and made again when the picture is drawn that small.
TEST_F(Painting, KeepsOnlyTheCopiesThatAreDrawn) {
    const SpritePtr sprite = Sprite::FromBitmap("halves", Halves());
    const auto paintAt = [&](float scale) { return PaintAt(sprite, scale); };
    const Rgba tiny = paintAt(0.25f);

    // The copies made along with the one drawn go first.
    for (std::uint64_t paint = 0; paint <= Painter::kForgetUndrawnAfterPaints + 1; ++paint) paintAt(10);
    EXPECT_EQ(painter.TextureCount(), 2);
    for (std::uint64_t paint = 0; paint < Painter::kForgetAfterPaints; ++paint) paintAt(10);
    EXPECT_EQ(painter.TextureCount(), 1);
    EXPECT_EQ(paintAt(10), kRed);
    EXPECT_EQ(paintAt(0.25f), tiny);
    EXPECT_EQ(painter.UploadedPictureCount(), 1);
}

// At rest, a picture is drawn from a copy of the size it is drawn at, and looks as it did from its larger level.
// Drawn larger later, it is drawn from that level again.
TEST_F(Painting, APictureAtRestIsDrawnFromACopyOfItsShownSize) {
    Bitmap gradient(300, 300);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            const auto ramp = [](int at) { return static_cast<std::uint8_t>(60 + at * 100 / 299); };
            gradient.At(x, y) = {ramp(x), ramp(y), ramp((x + y) / 2), 255};
        }
    }
    const SpritePtr sprite = Sprite::FromBitmap("gradient", gradient);
    const Rect area{{100, 100}, {400, 400}};
    const auto paintAt = [&](float scale) {
        list.Clear();
        Add(list, sprite, {area.min, area.min + area.Size() * scale}, kOpaqueWhite, {.scale = scale});
        return Paint();
    };
    // 30 pixels wide on the output, where the level drawn would be 38 wide and the one below that 19; at 45 wide, the
    // level above, 75.
    const Bitmap level = Halved(Halved(Halved(gradient)));
    list.Clear();
    Add(list, Sprite::FromBitmap("level", level), area, kOpaqueWhite, {.scale = 300.f / 38});
    const Bitmap before = Paint();

    const Bitmap atRest = paintAt(1);
    EXPECT_EQ(painter.TexturePixelCount(), 30 * 30 + 19 * 19);
    for (int y = 20; y < 50; ++y) {
        for (int x = 20; x < 50; ++x) {
            const Rgba drawn = atRest.At(x, y);
            const Rgba expected = before.At(x, y);
            EXPECT_NEAR(drawn.r, expected.r, 4) << x << ", " << y;
            EXPECT_NEAR(drawn.g, expected.g, 4) << x << ", " << y;
            EXPECT_NEAR(drawn.b, expected.b, 4) << x << ", " << y;
        }
    }

    paintAt(1.1f);
    EXPECT_EQ(painter.TexturePixelCount(), 30 * 30 + 19 * 19);
    paintAt(1.5f);
    EXPECT_EQ(painter.TexturePixelCount(), 30 * 30 + 75 * 75 + 19 * 19);
    EXPECT_TRUE(std::ranges::equal(paintAt(1).Pixels(), atRest.Pixels()));
}

// The window paints a frame only where it differs from the one on show, from the frame with its batches joined: the
// picture is the one painting it whole gives, and the output is left as it was elsewhere, unless most of it changed.
TEST_F(Painting, PaintsAFrameOnlyWhereItDiffers) {
    const SpritePtr red = Sprite::FromBitmap("red", Bitmap(8, 8, kRed));
    const SpritePtr blue = Sprite::FromBitmap("blue", Bitmap(8, 8, kBlue));
    const Shape backdrop{nullptr, kDesignScreen};
    const Rect left{{0, 0}, {200, 200}};
    const Rect right{{500, 0}, {700, 200}};
    const Rect between{{250, 300}, {450, 500}};
    // Far below all of them, where only painting everything reaches.
    const glm::ivec2 untouched{40, 128};
    constexpr Rgba kMark{1, 2, 3, 255};
    const struct {
        const char* name;
        std::vector<Shape> shown;
        std::vector<Shape> next;
        bool leavesTheRest;
    } cases[] = {
        {"appears", {backdrop}, {backdrop, {red, between}}, true},
        {"goes", {backdrop, {red, between}}, {backdrop}, true},
        {"one of a joined pair moves",
         {backdrop, {red, left}, {blue, between}, {red, right}},
         {backdrop, {red, left}, {blue, between}, {red, {{500, 100}, {700, 300}}}},
         true},
        {"what lay between a joined pair moves onto one",
         {backdrop, {red, left}, {blue, between}, {red, right}},
         {backdrop, {red, left}, {blue, {{450, 100}, {650, 300}}}, {red, right}},
         true},
        {"most of it", {backdrop}, {backdrop, {red, {{0, 0}, {750, 1200}}}}, false},
    };
    for (const auto& each : cases) {
        const DrawList shown = Listed(each.shown);
        const DrawList next = Listed(each.next);
        painter.PaintFrame(shown, shown, true);
        SDL_RenderFlush(renderer.get());
        static_cast<Rgba*>(surface->pixels)[untouched.y * surface->pitch / sizeof(Rgba) + untouched.x] = kMark;

        painter.PaintFrame(shown, next, false);
        SDL_RenderFlush(renderer.get());
        Bitmap painted = ToBitmap(surface);
        EXPECT_EQ(painted.At(untouched.x, untouched.y) == kMark, each.leavesTheRest) << each.name;
        painter.PaintFrame(next, next, true);
        SDL_RenderFlush(renderer.get());
        const Bitmap whole = ToBitmap(surface);
        painted.At(untouched.x, untouched.y) = whole.At(untouched.x, untouched.y);
        EXPECT_TRUE(std::ranges::equal(painted.Pixels(), whole.Pixels())) << each.name;
    }
}

// A screen held back has the textures made ahead that the frame has time for; painting it makes the rest, and the
// picture is the same either way.
TEST_F(Painting, MakesTexturesAheadUntilTheFrameHasDoneItsShare) {
    const SpritePtr red = Sprite::FromBitmap("red", Bitmap(8, 8, kRed));
    const SpritePtr blue = Sprite::FromBitmap("blue", Bitmap(8, 8, kBlue));
    Add(list, nullptr, kDesignScreen, kOpaqueWhite);
    Add(list, red, {{0, 0}, {375, 1334}});
    Add(list, blue, {{375, 0}, {750, 1334}});
    int asked = 0;
    painter.MakeTexturesFor(list, [&] { return ++asked > 2; });
    EXPECT_EQ(painter.UploadedPictureCount(), 1);
    painter.MakeTexturesFor(list, [] { return false; });
    EXPECT_EQ(painter.UploadedPictureCount(), 2);

    const Bitmap painted = Paint();
    EXPECT_EQ(painter.UploadedPictureCount(), 2);
    EXPECT_EQ(painted.At(20, 60), kRed);
    EXPECT_EQ(painted.At(75, 60), kBlue);
}

TEST_F(Painting, LetsGoOfAPictureThatIsNoLongerPainted) {
    const SpritePtr sprite = Sprite::FromBitmap("red", Bitmap(8, 8, kRed));
    Add(list, sprite, kDesignScreen);
    Paint();
    list.Clear();
    Add(list, nullptr, kDesignScreen, kBlue);
    for (std::uint64_t paint = 0; paint < Painter::kForgetAfterPaints; ++paint) painter.Paint(list);
    EXPECT_EQ(painter.UploadedPictureCount(), 1);

    painter.Paint(list);
    EXPECT_EQ(painter.UploadedPictureCount(), 0);
    list.Clear();
    Add(list, sprite, kDesignScreen);
    EXPECT_EQ(Paint().At(40, 60), kRed);
}

// With threads to prepare on, a baked picture is left out of the paint that first asks for it, and is there once it
// has been decoded, in full and in its reduced copies.
TEST_F(Painting, ShowsABakedPictureOnceItIsPrepared) {
    const TempFolder folder;
    const SpritePtr sprite = BakedHalves(folder, "halves");
    Painter preparing(renderer.get(), 1);
    const auto paintAt = [&](float scale) {
        list.Clear();
        Add(list, sprite, kDesignScreen, kOpaqueWhite, {.scale = scale});
        preparing.Paint(list);
        SDL_RenderFlush(renderer.get());
        return ToBitmap(surface).At(10, 60);
    };
    const auto awaitArrival = [&] {
        for (int wait = 0; wait < 5000 && !preparing.HasArrivals(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return preparing.HasArrivals();
    };

    EXPECT_EQ(paintAt(0.25f), kBackgroundColor);
    ASSERT_TRUE(awaitArrival());
    const Rgba tiny = paintAt(0.25f);
    EXPECT_GT(tiny.b, 0);
    EXPECT_FALSE(preparing.HasArrivals());

    // Drawn larger once its pixels have been let go, it shows a reduced copy until the finer one is ready.
    for (std::uint64_t paint = 0; paint <= Painter::kKeepPixelsForPaints; ++paint) paintAt(0.25f);
    EXPECT_NE(paintAt(10), kBackgroundColor);
    ASSERT_TRUE(awaitArrival());
    EXPECT_EQ(paintAt(10), kRed);
    EXPECT_EQ(preparing.UploadedPictureCount(), 1);

    // Asked for ahead again, as a screen that opens again does, it is not decoded a second time: a picture asked for
    // after it on the one thread is ready, and it is not.
    PicturePreparer* preparer = PicturePreparer::Current();
    ASSERT_NE(preparer, nullptr);
    const SpritePtr after = BakedHalves(folder, "after");
    const std::array<SpritePtr, 2> again{sprite, after};
    PrepareAhead(again);
    for (int wait = 0; wait < 5000 && !preparer->IsReady(*after, false); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(preparer->IsReady(*after, false));
    EXPECT_FALSE(preparer->IsReady(*sprite, false));
}

// A picture that grows into place, as a window pops up, is decoded once: each level is made from the same pixels as it
// is reached, and none that is never drawn.
TEST_F(Painting, APictureGrowingIntoPlaceMakesEachLevelAsItIsReached) {
    const TempFolder folder;
    ReplaceFile(folder.Path() / "large.png", Halves().EncodePng());
    ReplaceFile(folder.Path() / "large.meta", "160 160 0 0 0 0");
    const SpritePtr sprite = Sprite::FromBaked(folder.Path(), "large");
    Painter preparing(renderer.get(), 1);
    const auto paintAt = [&](float scale) {
        list.Clear();
        Add(list, sprite, kDesignScreen, kOpaqueWhite, {.scale = scale});
        preparing.Paint(list);
    };
    paintAt(0.15f);
    for (int wait = 0; wait < 5000 && !preparing.HasArrivals(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(preparing.HasArrivals());

    // 2.4, 4.8 and 16 output pixels wide: the picture's own 16 pixels halved twice, once, and not at all.
    paintAt(0.15f);
    EXPECT_EQ(preparing.TexturePixelCount(), 4 * 4);
    paintAt(0.3f);
    paintAt(1);
    EXPECT_EQ(preparing.TexturePixelCount(), 4 * 4 + 8 * 8 + 16 * 16);
}

// A card that lay behind drew its cover whole; brought to the front, it shows that cover, not a plain one, while its
// own copy is made. Once something is scratched off, it stays plain until then.
TEST_F(Painting, AMaskedCoverShowsTheCoverTheWindowHoldsWhileItIsMade) {
    const TempFolder folder;
    const SpritePtr cover = BakedHalves(folder, "cover");
    Painter preparing(renderer.get(), 1);
    Add(list, cover, kDesignScreen, kOpaqueWhite, {});
    preparing.Paint(list);
    for (int wait = 0; wait < 5000 && !preparing.HasArrivals(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    preparing.Paint(list);
    ASSERT_TRUE(preparing.Holds(*cover, false));

    MadeCovers covers;
    MaskedPicture whole(covers, cover, std::make_shared<Bitmap>(4, 4), 16);
    EXPECT_NE(whole.Current(), nullptr);
    auto scratched = std::make_shared<Bitmap>(4, 4);
    scratched->At(1, 1) = Rgba::From(kWhite);
    MaskedPicture holed(covers, cover, scratched, 16);
    const SpritePtr& shown = holed.Current();
    EXPECT_TRUE(shown != cover) << "the whole cover would show what was scratched off";
}

// A greyed copy of a picture in memory, such as one from the web, is made off the frame too.
TEST_F(Painting, PreparesAGreyedPictureInMemoryOffTheFrame) {
    Painter preparing(renderer.get(), 1);
    Add(list, Sprite::FromBitmap("halves", Halves()), kDesignScreen, kOpaqueWhite, {.grey = true, .scale = 10});
    const auto paint = [&] {
        preparing.Paint(list);
        SDL_RenderFlush(renderer.get());
        return ToBitmap(surface).At(10, 60);
    };

    EXPECT_EQ(paint(), kBackgroundColor);
    for (int wait = 0; wait < 5000 && !preparing.HasArrivals(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(paint(), kRed.Greyed());
}

TEST_F(Painting, TranslucentTrianglesLeaveNoSeams) {
    Add(list, nullptr, kDesignScreen, kOpaqueBlack);
    list.Use(nullptr);
    const Affine tilted{{0.8f, 0.6f}, {-0.6f, 0.8f}, {375, 667}};
    for (float x = -1000; x < 1000; x += 125) {
        list.AddQuad(tilted, {{x, -1000}, {x + 125, 1000}}, {}, {255, 255, 255, 100});
    }

    const Bitmap shot = Screenshot(list, {150, 266.8f});

    EXPECT_EQ(std::ranges::count(shot.Pixels(), Rgba{100, 100, 100, 255}), shot.Pixels().size());
}

TEST_F(Painting, ClearPixelsDoNotDarkenAnEdge) {
    Bitmap dot(3, 3);
    dot.At(1, 1) = kOpaqueWhite;
    Add(list, nullptr, kDesignScreen, kOpaqueWhite);
    Add(list, Sprite::FromBitmap("dot", dot), kDesignScreen);

    const Bitmap shot = Screenshot(list, kOutput);

    for (int x = 11; x < 84; ++x) EXPECT_EQ(shot.At(x, 40), kOpaqueWhite) << x;
}

// The build spreads the edges of the content's pictures and says so in their meta files; the window then takes the
// pixels as they are, and spreads those of any other baked picture itself.
TEST(BakedPictures, HaveTheirEdgesSpreadOnce) {
    const TempFolder folder;
    Bitmap dot(3, 3);
    dot.At(1, 1) = kOpaqueWhite;
    Bitmap spread = dot;
    SpreadEdges(spread);
    ASSERT_EQ(spread.At(0, 1), (Rgba{255, 255, 255, 0}));
    const auto bake = [&](const std::string& name, const Bitmap& pixels, const std::string& meta) {
        ReplaceFile(folder.Path() / (name + ".png"), pixels.EncodePng());
        ReplaceFile(folder.Path() / (name + ".meta"), meta);
        return PixelsToSample(*Sprite::FromBaked(folder.Path(), name), false);
    };

    EXPECT_TRUE(std::ranges::equal(bake("plain", dot, "3 3 0 0 0 0").Pixels(), spread.Pixels()));
    EXPECT_TRUE(std::ranges::equal(bake("spread", spread, "3 3 0 0 0 0 spread").Pixels(), spread.Pixels()));
    EXPECT_EQ(bake("told", dot, "3 3 0 0 0 0 spread").Pixels()[3], Rgba{}) << "taken as it is";
}

TEST_F(Painting, FineDetailDrawnSmallIsAveraged) {
    Bitmap stripes(256, 256, kOpaqueBlack);
    for (std::size_t i = 0; i < stripes.Pixels().size(); i += 4) stripes.Pixels()[i] = kOpaqueWhite;
    Add(list, Sprite::FromBitmap("stripes", stripes), {{0, 0}, {256, 256}});

    for (const Bitmap& picture : {Paint(), Screenshot(list, kOutput)}) {
        for (int x = 12; x < 33; ++x) EXPECT_NEAR(picture.At(x, 10).r, 64, 2);
    }
}

// With a window, a card's cover is made on the preparer: taken from it when it was made ahead, and otherwise asked for
// and shown once it is ready. Either way it is what the cover would have been made at once, at the width it is shown.
TEST(MaskedPictures, ACoverIsMadeOffTheFrameAndMatchesOneMadeAtOnce) {
    const TempFolder folder;
    Bitmap stripes(16, 16, kRed);
    for (int y = 0; y < 16; y += 2) std::fill_n(&stripes.At(0, y), 16, kBlue);
    const auto bake = [&](const std::string& name) {
        ReplaceFile(folder.Path() / (name + ".png"), stripes.EncodePng());
        ReplaceFile(folder.Path() / (name + ".meta"), "16 16 0 0 0 0");
        return Sprite::FromBaked(folder.Path(), name);
    };
    const auto mask = std::make_shared<Bitmap>(4, 4);
    MadeCovers covers;
    const auto awaitReady = [](const PicturePreparer& preparer, const Sprite& cover) {
        for (int wait = 0; wait < 5000 && !preparer.IsReady(cover, false); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return preparer.IsReady(cover, false);
    };

    // Shown whole, a little smaller, and at an eighth, which is reduced from a halving.
    for (const bool isAskedAhead : {true, false}) {
        for (const float shownWidth : {16.f, 10.5f, 2.f}) {
            const std::string name = std::to_string(isAskedAhead) + "-" + std::to_string(static_cast<int>(shownWidth));
            const SpritePtr cover = bake("ahead" + name);
            std::optional<MaskedPicture> made;
            if (!isAskedAhead) {
                // Nothing runs on it, so only this thread could make the cover.
                const PicturePreparer idle(0);
                EXPECT_EQ(MaskedPicture(covers, cover, mask, shownWidth).Current(), nullptr) << "not decoded here";
            }
            {
                PicturePreparer preparer(1);
                // The card is drawn at the picture's own size.
                preparer.SetOutputScale(shownWidth / 16);
                if (isAskedAhead) {
                    preparer.Ask(cover, false, false);
                    ASSERT_TRUE(awaitReady(preparer, *cover));
                }
                made.emplace(covers, cover, mask, shownWidth);
                if (!isAskedAhead) {
                    ASSERT_TRUE(awaitReady(preparer, *cover));
                }
                ASSERT_NE(made->Current(), nullptr);
                EXPECT_FALSE(preparer.IsReady(*cover, false)) << "taken, so that it is not made twice";
            }
            MaskedPicture madeAtOnce(covers, bake("atOnce" + name), mask, shownWidth);
            const Bitmap& expected = *madeAtOnce.Current()->LiveBitmap();
            const Bitmap& shown = *made->Current()->LiveBitmap();
            ASSERT_EQ(shown.Width(), std::ceil(shownWidth)) << name;
            ASSERT_EQ(expected.Width(), shown.Width()) << name;
            EXPECT_TRUE(std::ranges::equal(shown.Pixels(), expected.Pixels())) << name;
        }
    }
}

// Between two frames, onto an output that keeps its picture.
TEST_F(Painting, WarmingUpTheDriverLeavesTheOutputAndTheRendererAsTheyWere) {
    Add(list, nullptr, {{0, 0}, {375, 1334}}, kBlue);
    const Bitmap shown = Paint();
    const SDL_Rect clip{10, 20, 30, 40};
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawColor(renderer.get(), 1, 2, 3, 4);

    for (const bool intoKeptPicture : {false, true}) {
        DriverWarmUp warmUp(renderer.get(), intoKeptPicture);
        int steps = 1;
        for (; warmUp.Step(); ++steps) ASSERT_LT(steps, 100);
        SDL_RenderFlush(renderer.get());

        EXPECT_TRUE(warmUp.IsDone());
        EXPECT_GT(steps, 1) << "spread over frames";
        EXPECT_TRUE(std::ranges::equal(ToBitmap(surface).Pixels(), shown.Pixels())) << "nothing reached the output";
        EXPECT_FALSE(warmUp.Step());
    }
    EXPECT_EQ(SDL_GetRenderTarget(renderer.get()), nullptr);
    SDL_Rect clipAfter{};
    SDL_RenderGetClipRect(renderer.get(), &clipAfter);
    EXPECT_TRUE(SDL_RectEquals(&clipAfter, &clip));
    SDL_BlendMode blend{};
    SDL_GetRenderDrawBlendMode(renderer.get(), &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_ADD);
    SDL_Color color{};
    SDL_GetRenderDrawColor(renderer.get(), &color.r, &color.g, &color.b, &color.a);
    EXPECT_EQ((Rgba{color.r, color.g, color.b, color.a}), (Rgba{1, 2, 3, 4}));
    EXPECT_TRUE(std::ranges::equal(Paint().Pixels(), shown.Pixels()));
}

TEST(DrawList, BatchesNeighboursAndKnowsAnUnchangedFrame) {
    const auto pixels = std::make_shared<Bitmap>(2, 2);
    const SpritePtr sprite = Sprite::FromLiveBitmap("live", pixels);
    const auto frame = [&](float x) {
        DrawList list;
        Add(list, sprite, {{0, 0}, {10, 10}});
        list.Use(nullptr);
        Add(list, sprite, {{x, 0}, {50, 10}});
        return list;
    };

    const DrawList first = frame(20);
    EXPECT_EQ(first.Batches().size(), 1);
    EXPECT_TRUE(first == frame(20));
    EXPECT_FALSE(first == frame(21));
    pixels->Fill(kRed);
    EXPECT_FALSE(first == frame(20));
}

TEST_F(Painting, RegroupingJoinsOnlyWhatNothingBetweenOverlapsAndKeepsThePicture) {
    const SpritePtr red = Sprite::FromBitmap("red", Bitmap(4, 4, kRed));
    const SpritePtr blue = Sprite::FromBitmap("blue", Bitmap(4, 4, kBlue));
    const Rect left{{0, 0}, {300, 300}};
    const Rect right{{400, 0}, {700, 300}};
    const Rect middle{{200, 100}, {500, 400}};
    const Rect leftClip{{0, 0}, {375, 1334}};
    const struct {
        std::vector<Shape> shapes;
        std::size_t batches;
    } cases[] = {
        {{{red, left}, {blue, left}, {red, right}, {blue, right}}, 2},
        {{{red, left}, {blue, middle}, {red, right}}, 3},
        {{{red, left}, {blue, right}, {red, middle}}, 3},
        {{{red, left}, {blue, {{300, 0}, {400, 300}}}, {red, {{400, 0}, {500, 300}}}}, 3},
        {{{red, left}, {blue, right}, {red, middle, leftClip}}, 3},
        {{{red, left, leftClip}, {blue, right}, {red, middle, leftClip}}, 2},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        list = Listed(cases[i].shapes);
        const Bitmap asListed = Paint();
        list.Regroup();
        EXPECT_EQ(list.Batches().size(), cases[i].batches) << i;
        EXPECT_TRUE(std::ranges::equal(Paint().Pixels(), asListed.Pixels())) << i;
    }
}

TEST_F(Painting, LeavesOutOnlyAPictureThatOpaqueRectanglesDrawnAfterItCover) {
    const SpritePtr blue = Sprite::FromBitmap("blue", Bitmap(4, 4, kBlue));
    Bitmap holed(4, 4, kBlue);
    holed.At(3, 3) = Rgba{};
    const SpritePtr blueWithAHole = Sprite::FromBitmap("holed", holed);
    const Rect under{{200, 300}, {500, 600}};
    const Rect over{{150, 250}, {550, 650}};
    // Whether a picture is opaque is known once it has been painted.
    list.Clear();
    Add(list, blue, over);
    Add(list, blueWithAHole, over);
    Paint();
    const struct {
        const char* name;
        Rect under;
        Rect cover;
        Rgba color;
        Brush brush;
        Rect clip;
        bool shows;
        SpritePtr coverPicture = nullptr;
    } cases[] = {
        {"covered", under, over, kBlue, {}, kDesignScreen, false},
        {"the whole screen by the whole screen", kDesignScreen, kDesignScreen, kBlue, {}, kDesignScreen, false},
        {"partly", under, {{250, 250}, {550, 650}}, kBlue, {}, kDesignScreen, true},
        {"edge to edge", under, under, kBlue, {}, kDesignScreen, true},
        {"the whole screen but an edge", kDesignScreen, {{0, 0}, {750, 1333}}, kBlue, {}, kDesignScreen, true},
        {"by a translucent colour", under, over, {0, 0, 255, 254}, {}, kDesignScreen, true},
        {"by an added colour", under, over, kBlue, {.blend = Blend::Additive}, kDesignScreen, true},
        {"by a cover clipped short", under, over, kBlue, {}, {{0, 0}, {400, 1334}}, true},
        {"by an opaque picture", under, over, kOpaqueWhite, {}, kDesignScreen, false, blue},
        {"by a picture with a clear pixel", under, over, kOpaqueWhite, {}, kDesignScreen, true, blueWithAHole},
    };
    for (const auto& each : cases) {
        // Drawn at rest, then larger: painted, it needs a finer copy.
        const SpritePtr picture = Sprite::FromBitmap("large", Bitmap(256, 256, kRed));
        list.Clear();
        Add(list, picture, each.under);
        Paint();
        const std::size_t textures = painter.TextureCount();
        list.Clear();
        Add(list, picture, each.under, kOpaqueWhite, {.scale = 4});
        list.SetClip(each.clip);
        Add(list, each.coverPicture, each.cover, each.color, each.brush);
        const Bitmap painted = Paint();
        EXPECT_EQ(painter.TextureCount() > textures, each.shows) << each.name;
        if (!each.shows) {
            EXPECT_EQ(painted.At(45, 45), kBlue) << each.name;
        }
    }

    // A cover that is tilted, or listed before, leaves the picture painted.
    const Vertex tilted[] = {
        {{350, 250}, {}, kBlue}, {{600, 450}, {}, kBlue}, {{350, 650}, {}, kBlue}, {{100, 450}, {}, kBlue}};
    const SpritePtr beneath = Sprite::FromBitmap("large", Bitmap(256, 256, kRed));
    list.Clear();
    Add(list, beneath, under);
    Paint();
    const std::size_t textures = painter.TextureCount();
    list.Clear();
    Add(list, beneath, under, kOpaqueWhite, {.scale = 4});
    list.Use(nullptr);
    list.AddFan(tilted);
    Paint();
    EXPECT_GT(painter.TextureCount(), textures);
    const SpritePtr before = Sprite::FromBitmap("red", Bitmap(4, 4, kRed));
    list.Clear();
    Add(list, nullptr, over, kBlue);
    Add(list, before, under);
    EXPECT_EQ(Paint().At(35, 45), kRed);
}

TEST_F(Painting, APictureCoveredForLongKeepsItsTextures) {
    const SpritePtr red = Sprite::FromBitmap("red", Bitmap(4, 4, kRed));
    const Shape picture{red, {{200, 300}, {500, 600}}};
    const DrawList shown = Listed({picture});
    DrawList covered = Listed({picture, {nullptr, kDesignScreen}});
    painter.PaintFrame(shown, shown, true);
    for (std::uint64_t i = 0; i <= Painter::kForgetAfterPaints; ++i) painter.PaintFrame(covered, covered, i % 2 == 0);
    EXPECT_TRUE(painter.Holds(*red, false));
    painter.PaintFrame(covered, shown, false);
    SDL_RenderFlush(renderer.get());
    EXPECT_EQ(ToBitmap(surface).At(35, 45), kRed);
}

}  // namespace
}  // namespace platform

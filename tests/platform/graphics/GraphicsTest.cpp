/*
 * Builds small scenes from XML on the stage, draws them and checks the outcome as pixels of a
 * screenshot or as bounds of the vertices in the draw list. At, Quarters and Extent draw the stage
 * afresh through one shared list, so a check needs no draw call before it. Offsets are in design
 * units from the middle of the screen. Layout counts, held-back screens and particles also depend
 * on time, so their tests advance it with Step or Wait.
 */
#include "platform/draw/Screenshot.h"
#include "platform/draw/TextLayout.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Line.h"
#include "platform/graphics/Particles.h"
#include "platform/graphics/Text.h"
#include "platform/scene/Stage.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Rgba kOpaqueWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class Graphics : public RuntimeTest {
protected:
    template <class T>
    T* Make(const std::string& xml) {
        return Build(xml)->Get<T>();
    }

    // Refills the one shared list and returns a reference to it, so an earlier result changes with
    // the next call.
    const DrawList& Draw() {
        list.Clear();
        TheStage().Draw(list);
        return list;
    }

    /// What shows at an offset from the middle of the screen, y up.
    Rgba At(Vec2 offset) {
        // Four design units share a pixel along each axis. An offset of (120, 100) flips to (120,
        // -100) and lands 30 pixels right of the middle and 25 above it.
        constexpr float kScale = 0.25f;
        const Vec2 pixel = (kDesignSize / 2.f + offset * Vec2(1, -1)) * kScale;
        return Screenshot(Draw(), kDesignSize * kScale).At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// Which quarters are drawn on, in reading order.
    std::string Quarters() {
        std::string quarters;
        // The points lie well inside the quarters of a 200 unit image, which reach 100. A point in
        // the background colour counts as not drawn, so a filled left half gives "#.#.".
        for (const Vec2 offset : {Vec2(-40, 60), Vec2(40, 60), Vec2(-40, -60), Vec2(40, -60)}) {
            quarters += At(offset) == kBackgroundColor ? '.' : '#';
        }
        return quarters;
    }

    /// Around all that is drawn, from the middle of the screen, y down.
    Rect Extent() {
        // Starts inside out so that the first vertex replaces both corners; with nothing drawn it
        // stays that way. Rounding to whole units lets the tests compare with ==.
        Rect extent{Vec2(kUnbounded), Vec2(-kUnbounded)};
        for (const Batch& batch : Draw().Batches()) {
            for (const Vertex& vertex : list.Vertices(batch)) {
                const Vec2 point = vertex.position - kDesignSize / 2.f;
                for (const int axis : {0, 1}) {
                    extent.min[axis] = std::min(extent.min[axis], std::round(point[axis]));
                    extent.max[axis] = std::max(extent.max[axis], std::round(point[axis]));
                }
            }
        }
        return extent;
    }

    /// Red above green above blue.
    static SpritePtr Bands() {
        Bitmap pixels(60, 180, kGreen);
        // Rows run from the top, 60 pixels each, so the first 3600 pixels are the top 60 rows.
        // Green stays in the 60 rows between the two fills.
        std::ranges::fill(pixels.Pixels().first(60 * 60), kRed);
        std::ranges::fill(pixels.Pixels().last(60 * 60), kBlue);
        return Sprite::FromBitmap("bands", pixels);
    }

    DrawList list;
};

TEST_F(Graphics, FillsGrowFromTheirOrigin) {
    // Unless told otherwise, a linear fill starts at the left and a radial one at the top, turning
    // clockwise: 0.25 marks the top right, and 0.75 adds bottom right and bottom left. An amount
    // of 7 acts as 1 and nan draws nothing. At 0.999 the missing sliver is too thin to reach a
    // sampled point.
    const std::pair<std::string, std::string> cases[] = {
        {"fillAmount='0.5'", "#.#."},
        {"fillAmount='0.5' fillOrigin='right'", ".#.#"},
        {"fillAmount='0.5' fillOrigin='top'", "##.."},
        {"fillAmount='0.5' fillOrigin='bottom'", "..##"},
        {"fillAmount='7'", "####"},
        {"fillAmount='nan'", "...."},
        {"fill='radial' fillAmount='0.25'", ".#.."},
        {"fill='radial' fillAmount='0.75'", ".###"},
        {"fill='radial' fillAmount='0.999' fillOrigin='left'", "####"},
        {"fill='radial' fillAmount='0.25' clockwise='false'", "#..."},
        {"fill='radial' fillAmount='0.25' fillOrigin='bottom'", "..#."},
        {"fill='radial' fillAmount='0.5' fillOrigin='right' clockwise='false'", "##.."},
    };
    for (const auto& [attributes, quarters] : cases) {
        Node* node = Build("<image size='200' " + attributes + "/>");
        EXPECT_EQ(Quarters(), quarters) << attributes;
        node->Destroy();
    }
}

TEST_F(Graphics, APictureIsUprightAndKeepsItsAspectOnRequest) {
    auto* image = Make<Image>("<image size='300'/>");
    image->SetSprite(Bands());
    // Stretched to 300 by 300, each band is 100 high. With the aspect kept, x = 120 would lie
    // outside the picture.
    EXPECT_EQ(At({120, 100}), kRed);
    EXPECT_EQ(At({120, -100}), kBlue);

    image->SetKeepAspect(true);
    // The height of 300 is the limit, so a picture of 60 by 180 becomes 300 / 3 = 100 wide.
    EXPECT_EQ(Extent(), Rect::Around({}, {100, 300}));
    image->SetNativeSize();
    EXPECT_EQ(Extent(), Rect::Around({}, {60, 180}));
}

TEST_F(Graphics, ASlicedBarKeepsItsRoundEndAndItsBounds) {
    auto* bar = Make<Image>("<image sprite='Kit/Round48' size='600 96' fillAmount='0.5'/>");
    // Half of 600 ends the fill at x = 0. That end is filled in its middle but cut round at its
    // corner, while further back the bar has its full height.
    EXPECT_EQ(At({-12, 0}), kOpaqueWhite);
    EXPECT_EQ(At({-5, 42}), kBackgroundColor);
    EXPECT_EQ(At({-150, 42}), kOpaqueWhite);

    // 0.02 * 600 = 12 units, from -300 to -288. Even so short a piece must not spill past the end
    // of the fill.
    bar->SetFillAmount(0.02f);
    EXPECT_EQ(Extent(), (Rect{{-300, -48}, {-288, 48}}));

    bar->SetFillAmount(1);
    bar->GetNode()->SetSize({20, 10});
    EXPECT_EQ(Extent(), Rect::Around({}, {20, 10}));
}

TEST_F(Graphics, AStripScrollsRoundByTheFractionOfItsOffset) {
    auto* reel = Make<Image>("<image size='100 200' stripCells='3' stripWindow='2'/>");
    reel->SetSprite(Bands());
    // An offset of 1 is a whole turn, so a third moves on by one of the three cells, and 10 + 2/3
    // and -1/3 both bring the last cell, blue, to the middle. Two cells share 200 units, so the
    // middle one spans -50 to 50 and a point 80 up lies in the cell before it.
    for (const auto& [offset, middle, above] : {std::tuple{0.f, kRed, kBlue},
                                                {1 / 3.f, kGreen, kRed},
                                                {10 + 2 / 3.f, kBlue, kGreen},
                                                {-1 / 3.f, kBlue, kGreen}}) {
        reel->SetStripOffset(offset);
        EXPECT_EQ(At({0, 0}), middle) << offset;
        EXPECT_EQ(At({0, 80}), above) << offset;
        EXPECT_EQ(Extent(), Rect::Around({}, {100, 200}));
    }

    reel->SetStrip({.cells = 3, .fromBottom = true});
    reel->SetStripOffset(0);
    EXPECT_EQ(At({0, 0}), kBlue);
}

TEST_F(Graphics, AMaskErasesWhereItIsMarked) {
    auto* cover = Make<Image>("<image size='200'/>");
    cover->SetSprite(Bands());
    const auto mask = std::make_shared<Bitmap>(10, 10);
    cover->SetMask(mask);
    EXPECT_EQ(Quarters(), "####");

    // Walks a 5 by 5 block, x from 5 to 9 and y from 0 to 4: i = 7 marks (7, 1). That is the top
    // right quarter of the mask.
    for (int i = 0; i < 25; ++i) mask->At(5 + i % 5, i / 5) = kOpaqueWhite;
    mask->MarkChanged({5, 0, 10, 5});
    EXPECT_EQ(Quarters(), "#.##");

    // No MarkChanged follows here: a Fill has to show without it.
    mask->Fill({});
    EXPECT_EQ(At({40, 60}), kRed);
}

// A cover is kept for the next card that shows it, but never shared by two at once.
TEST_F(Graphics, ACoverShownAgainIsWholeAndAnotherKeepsItsHoles) {
    const SpritePtr bands = Bands();
    const auto cover = [&](std::shared_ptr<Bitmap> mask) {
        auto* image = Make<Image>("<image size='200'/>");
        image->SetSprite(bands);
        image->SetMask(std::move(mask));
        return image->GetNode();
    };
    const auto scratched = std::make_shared<Bitmap>(10, 10);
    Node* first = cover(scratched);
    EXPECT_EQ(Quarters(), "####");
    for (int i = 0; i < 25; ++i) scratched->At(5 + i % 5, i / 5) = kOpaqueWhite;
    scratched->MarkChanged({5, 0, 10, 5});
    EXPECT_EQ(Quarters(), "#.##");

    // Lies exactly over the first cover and hides its hole. The hole must be back once this one is
    // gone, so the new mask may not overwrite what the first one shows.
    Node* second = cover(std::make_shared<Bitmap>(10, 10));
    EXPECT_EQ(Quarters(), "####");
    second->Destroy();
    EXPECT_EQ(Quarters(), "#.##");

    first->Destroy();
    // No step comes between, so the new cover appears in the same frame in which the scratched one
    // went.
    cover(std::make_shared<Bitmap>(10, 10));
    EXPECT_EQ(Quarters(), "####");
}

// What a card that is gone showed goes to the next card, which shows its own picture whole there.
TEST_F(Graphics, ACoverHandedOnShowsTheNextPictureWhole) {
    const auto card = [&](SpritePtr picture, std::shared_ptr<Bitmap> mask) {
        auto* image = Make<Image>("<image size='200'/>");
        image->SetSprite(std::move(picture));
        image->SetMask(std::move(mask));
        return image->GetNode();
    };
    const auto scratched = std::make_shared<Bitmap>(10, 10);
    Node* first = card(Bands(), scratched);
    EXPECT_EQ(Quarters(), "####");
    for (int i = 0; i < 25; ++i) scratched->At(5 + i % 5, i / 5) = kOpaqueWhite;
    scratched->MarkChanged({5, 0, 10, 5});
    EXPECT_EQ(Quarters(), "#.##");
    first->Destroy();
    Step();

    card(Sprite::FromBitmap("blue", Bitmap(60, 180, kBlue)), std::make_shared<Bitmap>(10, 10));
    // The old picture was red at both points and had its hole at the second, so blue at both rules
    // out a leftover colour as well as a leftover hole.
    EXPECT_EQ(At({-40, 60}), kBlue);
    EXPECT_EQ(At({40, 60}), kBlue);
}

// A screen built in a frame is drawn from the next one, unless a sheet that was in the picture leaves in this frame:
// then no picture may miss both.
TEST_F(Graphics, AScreenBuiltInAFrameIsDrawnFromTheNextUnlessOneLeavesWithIt) {
    const auto sheet = [&](Vec2 at) {
        Node* node = Build("<node size='100 100'><Canvas/><image size='100'/></node>");
        node->SetPosition(at);
        return node;
    };
    const struct {
        const char* name;
        // At (250, 500) the sheet spans 200 to 300 across, clear of the points that Quarters
        // reads, so the marks come from the screen alone.
        Vec2 otherAt;
        bool otherLeaves;
        std::string drawnAtOnce;
    } cases[] = {
        {"nothing leaves", {250, 500}, false, "...."},
        {"a sheet on show is hidden", {250, 500}, true, "####"},
        {"a sheet out of sight is hidden", {-5000, 0}, true, "...."},
    };
    for (const auto& each : cases) {
        Node* other = sheet(each.otherAt);
        // Puts the other sheet in the picture before it is hidden, which is what the second case
        // depends on.
        Draw();
        if (each.otherLeaves) other->SetActive(false);
        Node* screen = Build("<node size='400 400'><Canvas/><image size='400'/></node>");
        screen->ShowFromNextFrame();
        // Quarters draws four times within this frame, so the choice to show or hold back must
        // survive repeated draws.
        EXPECT_EQ(Quarters(), each.drawnAtOnce) << each.name;
        Step();
        EXPECT_EQ(Quarters(), "####") << each.name;
        // They leave the screen too, which lets the next picture show what is held back.
        other->Destroy();
        screen->Destroy();
        Step(2);
    }
}

TEST_F(Graphics, ClipsAndAlphaComeFromAbove) {
    Build("<node size='400 200' pos='0 100' clips='true' alpha='0.5'><image size='1000'/></node>");
    EXPECT_EQ(Quarters(), "##..");
    // White at half alpha meets the background midway; 1 allows for rounding.
    EXPECT_NEAR(At({0, 50}).r, (255 + kBackgroundColor.r) / 2, 1);
}

TEST_F(Graphics, ATextIsLaidOutAgainOnlyWhenItChanges) {
    auto* text = Make<Text>("<text text='Claim' style='button' size='200 60'/>");
    Node* node = text->GetNode();
    // Steps and draws before reading the count, so that a layout put off until then is included.
    const auto layouts = [&] {
        Step();
        Draw();
        return text->LayoutCount();
    };
    EXPECT_EQ(layouts(), 1);

    text->SetText("Claim");
    text->SetColor(kBlack);
    node->SetPosition({13.7f, 5});
    node->SetScale(2.5f);
    node->SetAngle(20);
    EXPECT_EQ(layouts(), 1);

    // Two changes before one draw cost a single layout.
    text->SetText("Claim x2");
    text->SetFontSize(30);
    EXPECT_EQ(layouts(), 2);
    node->SetSize({90, 60});
    EXPECT_EQ(layouts(), 3);
    EXPECT_LE(Extent().Size().x, 90 * 2.5f);
}

TEST_F(Graphics, ANodeFollowsItsTextWhereItHasNoSizeOfItsOwn) {
    auto* label = Make<Text>("<text text='1'/>");
    const float oneDigit = label->GetNode()->Size().x;
    label->SetText("1111");
    // Read with no step after SetText, so the size has to be current at once.
    EXPECT_NEAR(label->GetNode()->Size().x, 4 * oneDigit, 0.01);

    Node* column = Build("<node size='600'><text stretch='x' grow='y' text='one two three four'/></node>");
    const float oneLine = column->Child(0)->Size().y;
    // At 160 the words wrap into two lines. The node grows in height and the letters keep their
    // size, hence the scale of 1.
    column->SetSize({160, 600});
    Step();
    EXPECT_NEAR(column->Child(0)->Size().y, 2 * oneLine, 0.01);
    EXPECT_EQ(column->Find<Text>("text")->Layout().scale, 1);
}

TEST_F(Graphics, AStyleYieldsToAttributesAndMustExist) {
    auto* text = Make<Text>("<text style='amount' fontSize='33'/>");
    EXPECT_EQ(text->FontSize(), 33);
    EXPECT_EQ(text->GetColor(), Color::Parse("cash"));
    EXPECT_THAT([&] { Build("<text style='shouting'/>"); }, ThrowsMessage<std::exception>(HasSubstr("style")));
}

TEST_F(Graphics, ALineIsInWorldUnitsWithRoundEnds) {
    auto* line = Make<Line>("<line pos='300 300' width='1' startColor='#FF0000' endColor='#0000FF'/>");
    // The points count from the middle of the screen whatever pos says. The repeated point makes a
    // piece of no length, which must do no harm to the corner.
    line->SetPoints({{0, 0}, {2, 0}, {2, 0}, {2, 2}});
    EXPECT_EQ(At(Vec2(-0.3, 0) * kPixelsPerUnit), kRed);
    EXPECT_EQ(At(Vec2(2, 2.3) * kPixelsPerUnit), kBlue);
    // Half the width is 0.5. This point is about 0.66 from the start, where a square end would
    // still cover it; the next is 0.65 above the first segment.
    EXPECT_EQ(At(Vec2(-0.47, 0.47) * kPixelsPerUnit), kBackgroundColor);
    EXPECT_EQ(At(Vec2(1, 0.65) * kPixelsPerUnit), kBackgroundColor);
}

TEST_F(Graphics, ParticlesFollowBurstRateAndLifetimeWithoutTouchingTheGamesDraws) {
    // A copy of the game's generator. Had the particles drawn from the original, the two would
    // disagree in the last check.
    Random untouched = TheRandom();
    auto* particles = Make<Particles>("<particles burst='10' rate='21' duration='0.5' lifetime='1'/>");
    Step();
    EXPECT_FALSE(particles->IsPlaying());

    particles->Play();
    Wait(0.9);
    // The burst gives 10 and the rate 21 * 0.5 = 10.5, of which 10 are whole. At 0.9 seconds none
    // has reached its lifetime of 1.
    EXPECT_EQ(particles->Count(), 20);
    EXPECT_FALSE(particles->IsEmitting());
    Wait(0.7);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(TheRandom().Next(), untouched.Next());
}

TEST_F(Graphics, ParticlesAreBoundedFallDownTheScreenAndEndWithTheirNode) {
    auto* particles = Make<Particles>(
        "<particles autoPlay='true' angle='90' burst='100000' speed='0' gravity='800' lifetime='5' particleSize='2'/>");
    Wait(0.5);
    EXPECT_EQ(particles->Count(), Particles::kMaxParticles);
    EXPECT_NEAR(Extent().Centre().x, 0, 1);
    // A fall from rest covers 800 * 0.5 * 0.5 / 2 = 100 units, with y down here. The angle of 90
    // must not turn it aside.
    EXPECT_NEAR(Extent().Centre().y, 100, 5);

    particles->GetNode()->SetActive(false);
    EXPECT_FALSE(particles->IsPlaying());
}

}  // namespace
}  // namespace platform

/*
 * Rubs a scratch card with simulated fingers and checks the mask, the erased share and the
 * callbacks. The fixture builds a cover with a card and a measurer, and its pointer helpers step a
 * frame after each input so that the card can draw and report. The brush covers exactly one
 * hundredth of the cover, which lets a test state shares as a number of squares. A last test
 * covers the bag that numbers are drawn from.
 */
#include "platform/graphics/Image.h"
#include "platform/input/Input.h"
#include "rewardgames/spin/scratch/EraseProgress.h"
#include "rewardgames/spin/scratch/ScratchRandom.h"
#include "support/RuntimeTest.h"

namespace Torvane::SDK {
namespace {

using namespace platform;
using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

// Top left corner of the cover, from which the helpers measure, so a point given to them matches
// the same pixel of a full-size mask.
constexpr Vec2 kTopLeft = kDesignSize / 2.f - 50.f;

/// A cover of 100 by 100 in the middle of the screen, and a square brush of 10.
class ScratchCardTest : public RuntimeTest {
protected:
    void MakeCover(const std::function<void()>& setUp = {}, std::uint8_t strength = 255) {
        cover = Build(R"(<image size="100 100" active="false"><Canvas/></image>)");
        card = cover->Add<ScratchCard>();
        card->Eraser = Sprite::FromBitmap("brush", Bitmap(10, 10, {.a = strength}));
        card->scratchHole = [this] { ++holes; };
        measurer = cover->Add<EraseProgress>();
        measurer->OnProgress.Add([this](float share) { reports.push_back(share); });
        measurer->OnCompleted.Add([this](float share) { completions.push_back(share); });
        // Runs while the cover is still inactive, so that settings such as quality or cut-off are
        // in place before the card wakes.
        Call(setUp);
        cover->SetActive(true);
        Step();
    }

    void Press(Vec2 onCover, int id = 0) {
        TheInput().Press(kTopLeft + onCover, id);
        Step();
    }

    void Move(Vec2 onCover, int id = 0) {
        TheInput().Move(kTopLeft + onCover, id);
        Step();
    }

    void Release() {
        TheInput().Release();
        Step();
    }

    /// Erases one of the cover's hundred squares.
    void Dab(int square) {
        // Squares count along the rows: 23 gives column 3 and row 2, so the press lands at (35,
        // 25), the square's centre.
        Press(Vec2(square % 10, square / 10) * 10.f + 5.f);
        Release();
    }

    // The mask keeps what was rubbed off in its alpha, from 0 for untouched to 255 for gone.
    int ErasedAt(int x, int y) const { return card->RenderTexture()->GetBitmap()->At(x, y).a; }
    float Share() const { return card->RenderTexture()->ErasedShare(); }

    Node* cover = nullptr;
    ScratchCard* card = nullptr;
    EraseProgress* measurer = nullptr;
    std::vector<float> reports;
    std::vector<float> completions;
    int holes = 0;
};

TEST_F(ScratchCardTest, CompletesOnceAtThreeTenths) {
    MakeCover();
    for (int square = 0; square < 29; ++square) Dab(square);
    EXPECT_FLOAT_EQ(reports.back(), 0.29f);
    EXPECT_THAT(completions, IsEmpty());

    Dab(29);
    Dab(30);
    EXPECT_THAT(completions, ElementsAre(FloatEq(0.3f)));
    // The 31st square is erased but no longer reported, because reports end with the completion
    // until the progress is reset.
    EXPECT_FLOAT_EQ(reports.back(), 0.3f);

    measurer->ResetProgress();
    Dab(31);
    EXPECT_FLOAT_EQ(completions.back(), 0.32f);
}

TEST_F(ScratchCardTest, AStrokeLeavesNoGapAndTheShareMatchesTheMask) {
    MakeCover();
    // The press begins beside the cover and the last move ends far beyond it, yet the band between
    // has to be filled from edge to edge.
    Press({-40, 20});
    for (const float x : {30.f, 60.f, 90.f, 1e9f}) Move({x, 20});
    EXPECT_EQ(holes, 0);
    for (int x = 0; x < 100; ++x) ASSERT_EQ(ErasedAt(x, 20), 255) << x;
    EXPECT_EQ(ErasedAt(50, 80), 0);
    // The brush is 10 high, so the band is 1000 of 10000 pixels.
    EXPECT_FLOAT_EQ(Share(), 0.1f);
}

TEST_F(ScratchCardTest, QualitySetsTheMasksSizeAndTheStampsOfAStroke) {
    using enum ScratchCard::Quality;
    struct Case {
        ScratchCard::Quality quality;
        float length;
        int side;
        int stamps;
    };
    // An alpha of 1 turns the pixel under the press into a counter of stamps. A stroke adds one
    // for each whole mask pixel of its length: 5.5 on a mask of half size is 2.75, so 2.
    for (const Case& c : {Case{High, 0.9f, 100, 0}, {High, 3, 100, 3}, {Medium, 5.5f, 50, 2}, {Low, 5.5f, 25, 1}}) {
        MakeCover([&] { card->RenderTextureQuality = c.quality; }, /*strength=*/1);
        Press({48, 48});
        Move({48 + c.length, 48});
        Release();
        EXPECT_EQ(card->RenderTexture()->GetBitmap()->Width(), c.side);
        EXPECT_EQ(ErasedAt(c.side * 48 / 100, c.side * 48 / 100), 1 + c.stamps) << c.length;
        // The next case builds its own cover in the same place, so this one has to go first.
        cover->Destroy();
    }
}

TEST_F(ScratchCardTest, ARestingPointerCallsBackOnlyWhileTheShareGrows) {
    MakeCover({}, /*strength=*/100);
    Press({50, 50});
    Step(10);
    // The alpha climbs from 100 to 200 and is then capped at 255. After these three gains the
    // share stands still and so do the calls.
    EXPECT_EQ(holes, 3);
}

TEST_F(ScratchCardTest, APausedCoverKeepsItsMaskAndGoesOnReporting) {
    MakeCover();
    Press({50, 50});
    card->Pause(true);
    Move({90, 90});
    Step(2);
    // One report comes from the press, one from the move and two from the steps, all with the
    // single square erased before the pause.
    EXPECT_THAT(reports, testing::AllOf(testing::SizeIs(4), Each(FloatEq(0.01f))));
}

TEST_F(ScratchCardTest, FillsRestoresAndClears) {
    MakeCover();
    card->FillInstantly();
    Step();
    EXPECT_EQ(Share(), 1);
    // Filling by code brings no report, since no pointer is down.
    EXPECT_THAT(reports, IsEmpty());

    card->SetMode(ScratchCard::ScratchMode::Restore);
    Dab(0);
    // Restoring one square leaves 0.99, which is still past the threshold, so this first report
    // completes the card.
    EXPECT_THAT(completions, ElementsAre(FloatEq(0.99f)));

    card->Clear();
    // Clearing takes effect with the next frame, not within the call.
    EXPECT_GT(Share(), 0);
    Step();
    EXPECT_EQ(Share(), 0);
}

// A card dressed again takes the memory of a mask that is gone, and starts whole however far that one was rubbed.
TEST_F(ScratchCardTest, ADressedCardStartsWholeOnTheMemoryOfAnEarlierMask) {
    MakeCover({}, 128);
    // Kept just to compare addresses and to look into the reused memory.
    const Bitmap* first = card->RenderTexture()->GetBitmap().get();
    Dab(0);
    ASSERT_EQ(ErasedAt(5, 5), 128);
    card->Reset();  // the picture still holds the first mask while the second is made
    card->Reset();
    ASSERT_EQ(card->RenderTexture()->GetBitmap().get(), first);
    EXPECT_EQ(Share(), 0);
    EXPECT_THAT(first->Pixels(), Each(Rgba{}));

    Dab(0);
    EXPECT_EQ(ErasedAt(5, 5), 128) << "rubbed on what the earlier card left";
    // A hundred pixels at 128 of 255 count in proportion to their alpha. Leftovers of the first
    // dab would have pushed them to 255.
    EXPECT_FLOAT_EQ(Share(), 0.01f * 128 / 255);
}

TEST_F(ScratchCardTest, FollowsAScaledAndTurnedCoverWithSeveralFingers) {
    MakeCover();
    cover->SetScale(2);
    cover->SetAngle(180);
    // This is 80 left of and above the centre. Halved by the scale and turned around, it becomes
    // 40 right and below, which is (90, 90) on the mask.
    Press({-30, -30}, 1);
    Press({130, 130}, 9);
    Press({50, 50}, 10);
    Step();
    EXPECT_EQ(ErasedAt(90, 90), 255);
    EXPECT_EQ(ErasedAt(10, 10), 255);
    // Two squares count, so the finger with id 10 has left no mark.
    EXPECT_FLOAT_EQ(Share(), 0.02f);
}

TEST_F(ScratchCardTest, IgnoresAPressOnAWindowAboveIt) {
    MakeCover();
    Build(R"(<node stretch="all" blocks="true"><Canvas order="9"/></node>)");
    Press({10, 10});
    // Moving doesn't start a stroke either, because the press belonged to the window.
    Move({90, 90});
    EXPECT_EQ(Share(), 0);
}

TEST_F(ScratchCardTest, WithACutOffOnlyOpaquePixelsCount) {
    MakeCover([this] {
        Bitmap leftHalf(2, 1);
        // Stretched over the cover, this leaves the left 50 columns opaque and the right ones
        // clear.
        leftHalf.At(0, 0).a = 255;
        cover->Get<Image>()->SetSprite(Sprite::FromBitmap("half", leftHalf));
        card->CutOff = 0.33f;
    });
    Dab(0);
    Dab(9);
    // The first dab erases 100 of the 5000 opaque pixels. The second falls on the clear half and
    // changes nothing.
    EXPECT_FLOAT_EQ(Share(), 0.02f);
    EXPECT_EQ(reports.front(), reports.back());
}

using ScratchBagTest = RuntimeTest;

// The covers of the next cards are made ahead from what the bag shows, so that is what it then gives.
TEST_F(ScratchBagTest, GivesWhatItShowedAheadAndEachNumberOnceARound) {
    ScratchRandom bag(0, 4);
    const std::vector<int> upcoming = bag.Upcoming(2);
    EXPECT_EQ(bag.Upcoming(1), std::vector{upcoming.front()});
    std::vector<int> given;
    for (int i = 0; i < 4; ++i) {
        given.push_back(bag.GetIndex());
        // One number of this round is left at this point, and looking three ahead must neither
        // lose it nor mix it with the next round.
        if (i == 2) bag.Upcoming(3);  // reaching into the next round
    }
    EXPECT_EQ(std::vector(given.begin(), given.begin() + 2), upcoming);
    std::ranges::sort(given);
    EXPECT_THAT(given, ElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace Torvane::SDK

/*
 * Spins the slot machine and judges the reels by how they look as well as by their offsets.
 * PayLine draws the three reels on their own and turns the middle of each into a patch of grey
 * levels, and Alike compares two patches. Spin waits until the reels have stopped, so a picture
 * taken after it is a still one. The outcome of a spin is fixed on the server beforehand.
 */
#include "core/facade/TvSDK.h"
#include "platform/draw/Screenshot.h"
#include "platform/graphics/Image.h"
#include "support/GameRoutes.h"
#include "support/RecordingAudio.h"
#include "support/SpinnerTest.h"

namespace {

using namespace platform;

/// The grey levels of one reel's part of the pay line.
using Patch = std::vector<int>;

class SlotJourney : public SpinnerTest {
protected:
    // Reels are numbered from 1, as in the names of their nodes.
    static Node& Reel(int number) { return Probe::Require("scrollview/col" + std::to_string(number)); }
    static float OffsetOf(int reel) { return Reel(reel).Get<Image>()->StripOffset(); }

    /// The reels alone, drawn side by side as they stand.
    static std::array<Patch, 3> PayLine() {
        // Each reel is centred at 200 times its number, and the picture is taken at a quarter of
        // the size. A side of 120 in steps of 4 gives 30 by 30, or 900 samples; for reel 1 they
        // come from columns 35 to 64.
        constexpr int kShrink = 4;
        constexpr int kSide = 120;
        constexpr int kPitch = 200;
        DrawList list;
        for (int reel = 1; reel <= 3; ++reel) {
            // The y axis is turned over, because the scene counts upwards and the picture
            // downwards.
            const Affine toScreen{{1, 0}, {0, -1}, Vec2(reel * kPitch, kPitch)};
            Reel(reel).Get<Image>()->Draw(list, {toScreen, {}, Reel(reel).LocalRect(), {{}, kDesignSize}});
        }
        const Bitmap screen = Screenshot(list, kDesignSize / float(kShrink));

        std::array<Patch, 3> line;
        for (int reel = 1; reel <= 3; ++reel) {
            for (int y = -kSide / 2; y < kSide / 2; y += kShrink) {
                for (int x = -kSide / 2; x < kSide / 2; x += kShrink) {
                    line[reel - 1].push_back(
                        screen.At((reel * kPitch + x) / kShrink, (kPitch + y) / kShrink).Greyed().r);
                }
            }
        }
        return line;
    }

    static bool Alike(const Patch& a, const Patch& b) {
        int difference = 0;
        for (std::size_t i = 0; i < a.size(); ++i) difference += std::abs(a[i] - b[i]);
        // Allows a mean difference of under 8 grey levels, which is a sum below 7,200 for 900
        // samples. Both patches must have the same length.
        return difference < 8 * std::ssize(a);
    }

    /// Until the last reel has stopped.
    void Spin() {
        TapWhenReady("Root/btnspin");
        Wait(3.9);
    }
};

TEST_F(SlotJourney, EachRewardStopsAllReelsOnItsOwnSymbol) {
    constexpr float kFirstReel[] = {-0.37f, -0.497f, -0.61f, -0.745f, -0.865f, -0.995f, -0.12f};
    LaunchToBoard();
    OpenGame("Slot");

    std::vector<Patch> seen;
    for (const int id : {1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(id);
        NextWin(std::to_string(id));
        Spin();
        // Whole turns do not matter: an offset of 0.63 and the expected -0.37 differ by 1, and the
        // remainder is 0.
        EXPECT_NEAR(std::remainder(OffsetOf(1) - kFirstReel[id - 1], 1), 0, 1e-3);

        const auto line = PayLine();
        EXPECT_TRUE(Alike(line[0], line[1]) && Alike(line[0], line[2]));
        // All three reels agree by now, so comparing the first one with the earlier symbols is
        // enough.
        for (const Patch& earlier : seen) EXPECT_FALSE(Alike(line[0], earlier));
        seen.push_back(line[0]);
        Claim();
    }
}

TEST_F(SlotJourney, ALosingSpinMissesOnTheLastReelAndCountsAsAPlay) {
    const auto audio = std::make_shared<RecordingAudio>();
    // Has to be in place before the launch, so that the game plays through the recorder.
    GetEnvironment().audio = audio;
    LaunchToBoard();
    int plays = 0;
    Torvane::SDK::TvSDK::Slot::RegisterActivityComplete([&] { ++plays; });
    OpenGame("Slot");

    // An end reply without rewards is a loss. The first two reels still match, and only the third
    // gives it away.
    NextRewards(nullptr);
    Spin();
    const auto line = PayLine();
    EXPECT_TRUE(Alike(line[0], line[1]));
    EXPECT_FALSE(Alike(line[0], line[2]));
    std::vector<std::string> sounds = audio->TakeHeard();
    std::erase_if(sounds, [](const std::string& name) { return !name.starts_with("Game"); });
    // One start, one stop for each reel and one closing sound, in this order.
    EXPECT_THAT(sounds,
                testing::ElementsAre("GameEnsure", "GameSlotStop", "GameSlotStop", "GameSlotStop", "GameAward"));

    // A loss has no dialog to claim, so the play must be counted without one, and no settlement is
    // reported.
    WaitUntil([&] { return plays == 1; });
    EXPECT_EQ(TextOf("Root/tipleft"), "Left times: 49/50");
    EXPECT_THAT(Heard(), testing::ElementsAre("OnShow"));
}

TEST_F(SlotJourney, AQuickFailureAlsoStopsTheReelsThatHadNotStarted) {
    LaunchToBoard();
    OpenGame("Slot");
    // The failure comes back before the third reel has begun to turn. That reel must stay where it
    // was, and the first one must not move again after it has snapped into place.
    const float lastAtRest = OffsetOf(3);
    Network().Next(kEnd, sandbox::Script::Drop());
    Tap("Root/btnspin");
    Wait(0.3);
    const float firstSnapped = OffsetOf(1);

    Wait(1);
    EXPECT_EQ(OffsetOf(1), firstSnapped);
    EXPECT_EQ(OffsetOf(3), lastAtRest);
}

}  // namespace

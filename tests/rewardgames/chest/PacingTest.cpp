/*
 * Checks when a declined offer is followed by an interstitial. A test files settings for a code,
 * plays a row of declines through the helper and compares the resulting pattern of marks. Counts
 * are kept for each code, partly shared between the games' models, and stored in the preferences,
 * which is how they outlast a restart.
 */
#include "platform/storage/Prefs.h"
#include "rewardgames/chest/pacing/PacingModels.h"
#include "support/RuntimeTest.h"

using namespace Torvane::SDK;
using platform::ThePrefs;

namespace {

class PacingTest : public RuntimeTest {
protected:
    struct Models {
        Models() {
            shared.SetController(nullptr);
            box.SetController(nullptr);
            card.SetController(nullptr);
        }

        MultipleGameModel shared;
        BoxGameModel box;
        CardGameModel card;
    };

    static Adv Block(int on, int begin, int close, int most) {
        const auto action = platform::Json::Object({{"interstitial", on},
                                                    {"interstitialBegin", begin},
                                                    {"interstitialClose", close},
                                                    {"interstitialMax", most}});
        return {.extensions_json = ExtensionsJson{.action = action.Dump()}};
    }

    /// An "x" for each decline that is followed by an interstitial, and a "." for the others.
    static std::string Decline(InterstitialPacing& pacing, const std::string& code, int times, bool adShows = true) {
        std::string pace;
        for (int i = 0; i < times; ++i) {
            pacing.AddThanks(code);
            const bool due = pacing.checkInterstital(code);
            pace += due ? 'x' : '.';
            if (!due || !adShows) continue;
            // An ad that was shown raises the day's count and starts the wait anew. When it fails,
            // neither happens, so the next decline is due again.
            pacing.AddCurrentInteinterstitialTimes(code, 1);
            pacing.ClearThankTimes(code);
        }
        return pace;
    }
};

TEST_F(PacingTest, FollowsTheServersSettings) {
    // The first row starts at the second decline, then lets one pass between ads and stops after
    // two ads. The third has the largest int as its gap, which must not overflow into an early ad.
    // The others stay silent because the switch isn't 1 or because settings are absent.
    const std::pair<Adv, const char*> cases[] = {
        {Block(1, 2, 1, 2), ".x.x...."},
        {Block(1, 0, 2, 9), "x..x..x."},
        {Block(1, 1, 2147483647, 9), "x......."},
        {Block(2, 1, 0, 9), "........"},
        {Adv{}, "........"},
        {Adv{.extensions_json = ExtensionsJson{.action = R"({"interstitial":1,"interstitialMax":5})"}}, "........"},
    };
    Models models;
    std::string code;
    for (const auto& [adv, pace] : cases) {
        // The code grows by one letter for each case, so no case inherits the counts of the one
        // before.
        models.box.FileSettings(code += 'a', adv);
        EXPECT_EQ(Decline(models.box, code, 8), pace) << code;
    }
}

TEST_F(PacingTest, ALaterReplyChangesOnlyTheRepeatAndAnAdThatFailsStaysDue) {
    Models models;
    models.box.FileSettings("a", Block(1, 2, 9, 5));
    // From this second reply only the gap of 2 is taken. The switch, the start at 2 and the limit
    // of 5 stay as first filed.
    models.box.FileSettings("a", Block(0, 9, 2, 0));
    EXPECT_EQ(Decline(models.box, "a", 3, /*adShows=*/false), ".xx");
    // The ad left due by the failures comes at once, then two declines pass before the next.
    EXPECT_EQ(Decline(models.box, "a", 4), "x..x");
}

TEST_F(PacingTest, GamesShareOnePaceUnderTheDispatchersCodeOnly) {
    Models models;
    for (const char* code : {"multiple", "other"}) {
        models.box.FileSettings(code, Block(1, 3, 0, 5));
        models.card.FileSettings(code, Block(1, 3, 0, 5));
        EXPECT_EQ(Decline(models.box, code, 2), "..");
    }
    // Two declines in the box game and this one make the three that are needed. Under the other
    // code the card game has counted just one.
    EXPECT_EQ(Decline(models.card, "multiple", 1), "x");
    EXPECT_EQ(Decline(models.card, "other", 1), ".");
}

TEST_F(PacingTest, OnlyTodaysReadableCountSurvivesARestart) {
    // New models are built for each run, so a count can reach the next run only through the
    // preferences.
    const auto playOneRun = [] {
        Models models;
        models.box.FileSettings("a", Block(1, 1, 0, 1));
        return Decline(models.box, "a", 2);
    };
    EXPECT_EQ(playOneRun(), "x.");
    EXPECT_EQ(ThePrefs().GetString("interstital"), R"({"a":1}&2026-01-15)");
    EXPECT_EQ(ThePrefs().GetString("MultipleIns"), R"({"a":1}&2026-01-15)");
    Restart();
    // The stored count of 1 already meets the limit of 1.
    EXPECT_EQ(playOneRun(), "..");

    // A count from the day before, a doubled separator and broken JSON all start again from zero.
    for (const char* stored : {R"({"a":1}&2026-01-14)", R"({"a":1}&&2026-01-15)", "[&2026-01-15"}) {
        ThePrefs().SetString("interstital", stored);
        EXPECT_EQ(playOneRun(), "x.") << stored;
    }
}

}  // namespace

/*
 * Checks that an hour away is counted after an orderly quit, while a first launch or a kill leaves
 * the stored time at zero.
 */
#include "platform/storage/Prefs.h"
#include "support/AppTest.h"

namespace {

using TimeAwayTest = AppTest;

TEST_F(TimeAwayTest, CountsFromAQuitButNotFromAKill) {
    const auto awayAtLaunch = [this] {
        Skip(3600);
        Launch();
        Step();
        return std::stoi(platform::ThePrefs().GetString("offlinetime"));
    };
    EXPECT_EQ(awayAtLaunch(), 0);
    Quit();
    EXPECT_EQ(awayAtLaunch(), 3600);
    Kill();
    EXPECT_EQ(awayAtLaunch(), 0);
}

}  // namespace

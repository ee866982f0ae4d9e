/*
 * Launches the game on different kinds of device and checks that signing in finds the same account
 * again, and that entrance rules from the server are obeyed. Device kind and strategy are set
 * before launching, since the launch is what reads them.
 */
#include "core/entrance/TvEntrance.h"
#include "core/login/LoginUserInfo.h"
#include "core/login/SDKLogin.h"
#include "platform/runtime/Runtime.h"
#include "support/GameTest.h"

namespace Torvane::SDK {
namespace {

using platform::PlatformKind;
using Type = TvEntrance::EntranceType;

class SigningInJourney : public GameTest {};

class EachDeviceJourney : public GameTest, public testing::WithParamInterface<PlatformKind> {};

TEST_P(EachDeviceJourney, SignsInWithoutTheLongWaitAndFindsItsAccountAgain) {
    GetEnvironment().kind = GetParam();
    LaunchToBoard();
    ASSERT_TRUE(LoginUserInfo::IsSignedIn());
    // Reaching the board must take less than 30 seconds of clock time on each kind.
    EXPECT_LT(platform::TheClock().RealTime(), 30);
    const std::string user = SDKLogin::VRXData()->uk;
    // Changed on the server between the launches. Seeing 4321 afterwards shows that the second
    // launch really loaded this account.
    Server().SetBalance(sandbox::Currency::Coins, 4321);

    LaunchToBoard();
    ASSERT_TRUE(LoginUserInfo::IsSignedIn());
    EXPECT_EQ(SDKLogin::VRXData()->uk, user);
    EXPECT_EQ(LoginUserInfo::GetAccount(eCurrency::GOLD), 4321);
    // One such request for each of the two launches.
    EXPECT_EQ(Server().Requests("/ab").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachDeviceJourney,
                         testing::Values(PlatformKind::IPhone, PlatformKind::Desktop, PlatformKind::Editor),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST_F(SigningInJourney, AnEntranceThatIsForcedBothOnAndOffStaysOff) {
    Server().SetRewarded(false);
    // Number 1 stands in both lists and hiding wins. Slot is forced on alone, so it is available
    // even to a player who is not rewarded, and opening a game that is off ends in ServerNo.
    Server().SetStrategyField("entrance", "force_display", "1,2");
    Server().SetStrategyField("entrance", "force_hide", "1");
    LaunchToBoard();

    EXPECT_TRUE(TvEntrance::Available()[Type::Slot]);
    EXPECT_FALSE(TvEntrance::Available()[Type::Scratcher]);
    Open("Turntable");
    EXPECT_THAT(Heard(), testing::ElementsAre("OnFailed ServerNo"));
}

}  // namespace
}  // namespace Torvane::SDK

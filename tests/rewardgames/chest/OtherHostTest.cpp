#include "platform/input/Probe.h"
#include "support/SdkTest.h"

namespace {

using namespace platform;
using namespace Torvane::SDK;

/// A host with none of the puzzle's scene: no balance widget, no fly-in and no sounds of its own.
class OtherHostTest : public SdkTest {
protected:
    void ClaimResult() {
        Wait(10);
        Tap(Probe::Find("btn_claim") ? "btn_claim" : "btn_close2");
        EXPECT_FALSE(Probe::Find("BoxSettleView"));
    }
};

TEST_F(OtherHostTest, HearsOfAChestsRewardAtTheClaim) {
    Launch();
    Init();
    std::pair<double, double> heard;
    TvSDK::Torvane::SetAccountChangeBack([&](double coins, double cash) { heard = {coins, cash}; });

    TvSDK::Pass::Show("Level passed", nullptr);
    Wait(1);
    Tap("btn_free");
    ClaimResult();
    EXPECT_GT(heard.first + heard.second, 0);
    EXPECT_DOUBLE_EQ(heard.first, server.Balance(sandbox::Currency::Coins));
    EXPECT_DOUBLE_EQ(heard.second, server.Balance(sandbox::Currency::Cash));
}

}  // namespace

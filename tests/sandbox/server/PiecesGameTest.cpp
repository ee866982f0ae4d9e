#include "support/GameServerTest.h"

namespace {

class PiecesGameTest : public GameServerTest {
protected:
    /// The activity after the play; null when that is refused.
    Json Settle(const char* pieceId) {
        return End("pieces", Json::Object({{"pieceId", pieceId}}))["extensions"]["pieces"];
    }
};

TEST_F(PiecesGameTest, PlaysComeBackEachDayAndPiecesLastForTheMonth) {
    constexpr double kDay = 24 * 60 * 60;
    EXPECT_TRUE(Settle("no such bubble").IsNull());
    for (int play = 1; play <= 10; ++play) EXPECT_EQ(Settle("b1")["pieces"][0]["taked"].AsInt(), play);
    EXPECT_TRUE(Settle("b1").IsNull());

    clock->Advance(kDay);
    EXPECT_EQ(Settle("b1")["pieces"][0]["taked"].AsInt(), 11);
    clock->Advance(30 * kDay);
    SignIn();
    const Json next = Settle("b1");
    EXPECT_EQ(next["finish"].Text(), "2026-04-30");
    EXPECT_EQ(next["pieces"][0]["taked"].AsInt(), 1);
}

}  // namespace

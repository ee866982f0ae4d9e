/*
 * Covers reading the reward configuration and the choices made from it. Parsing unpacks compressed
 * lists, splits weights written as text, and yields nothing plus a reason when a part is
 * unreadable. The other tests take the parsed types directly: a cadence decides whether a count is
 * due, and weights decide which index or settle style is drawn.
 */
#include <climits>

#include "frame/util/TvCatogery.h"
#include "game/config/RewardConfig.h"
#include "support/RuntimeTest.h"

using namespace SDKWrapper;
using platform::Json;
using testing::ElementsAre;
using Torvane::SDK::TvCatogery;

using RewardConfigTest = RuntimeTest;

TEST_F(RewardConfigTest, UnpacksItsListsAndSplitsItsWeights) {
    Json document = *Json::Parse(R"({"gunLevelConfigs": [{"lv": 9}], "levelConfigs": [{"target": 8}], "levelConfig": "",
        "passConfig": {"passSettles": [{"probability": "60, 20,10,10"}, {"probabilitys": [1, 2]}]}})");
    // The packed list has to win over the plain one in the document: two entries are expected
    // below, not the single one with lv 9.
    document.Set("gunLevelConfig", TvCatogery::Compress(R"([{"lv":1,"reward":0.1},{"lv":2}])"));

    const auto config = RewardConfig::Parse(document);
    ASSERT_TRUE(config);
    ASSERT_EQ(config->gunLevelConfigs.size(), 2u);
    EXPECT_EQ(config->gunLevelConfigs[0].reward, 0.1f);
    EXPECT_EQ(config->gunLevelConfig, R"([{"lv":1,"reward":0.1},{"lv":2}])");
    EXPECT_EQ(config->levelConfigs.size(), 1u);
    EXPECT_THAT(config->passConfig.passSettles[0].probabilitys, ElementsAre(60, 20, 10, 10));
    EXPECT_THAT(config->passConfig.passSettles[1].probabilitys, ElementsAre(1, 2));
}

TEST_F(RewardConfigTest, RefusesWhatDoesNotParseAndSaysWhy) {
    // The faults lie at different depths: broken text, a list instead of an object, a number given
    // as text, a weight that is no number, a list that does not unpack, and one that unpacks to
    // broken text.
    for (const std::string& text : {std::string("{oops"), std::string("[1]"), std::string(R"({"countForShot": "7"})"),
                                    std::string(R"({"popConfig": {"popSettles": [{"probability": "1,x"}]}})"),
                                    std::string(R"({"gunLevelConfig": "not packed"})"),
                                    R"({"gunLevelConfig": ")" + TvCatogery::Compress("{") + "\"}"}) {
        std::string error;
        EXPECT_FALSE(RewardConfig::Parse(text, &error)) << text;
        EXPECT_NE(error, "") << text;
    }
}

TEST_F(RewardConfigTest, ACadenceIsDueAtItsBeginningAndThenByItsInterval) {
    const auto dueUpTo20 = [](InsConfig cadence) {
        std::vector<int> due;
        for (int count = 0; count <= 20; ++count) {
            if (cadence.IsDue(count)) due.push_back(count);
        }
        return due;
    };
    // The interval counts the skipped ones in between, so the period is one longer: 4 gives 10,
    // 15, 20.
    EXPECT_THAT(dueUpTo20({10, 4}), ElementsAre(10, 15, 20));
    EXPECT_THAT(dueUpTo20({18, 0}), ElementsAre(18, 19, 20));
    // An interval of -1 makes the period zero, which must mean once and not a division by zero.
    EXPECT_THAT(dueUpTo20({3, -1}), ElementsAre(3));
    // Here the period is 2 to the 31, and so is the distance from the beginning to 0, so 0 is due.
    // Neither number fits an int, so the sums need a wider type.
    EXPECT_THAT(dueUpTo20({INT_MIN, INT_MAX}), ElementsAre(0));
}

TEST_F(RewardConfigTest, DrawsByWeight) {
    std::array<int, 4> hits{};
    for (int i = 0; i < 2000; ++i) ++hits.at(PickByWeight({1, 0, 3, 0}).value());
    // Weight 1 of 4 should get 500 of 2000 draws; 80 is about four standard deviations.
    EXPECT_NEAR(hits[0], 500, 80);
    EXPECT_EQ(hits[1] + hits[3], 0);
    EXPECT_EQ(PickByWeight({}), std::nullopt);
    // The sum of the weights exceeds an int. What is checked is that there is a result, whichever
    // index it holds.
    EXPECT_TRUE(PickByWeight({INT_MAX, INT_MAX}));
}

TEST_F(RewardConfigTest, AStyleComesFromTheFirstEntryThatServesTheLevel) {
    // An entry serves levels up to its own number, and the last one serves those beyond: 3 falls
    // to the entry for 5, and 11 to the one for 10. Each has at most one weight above zero, so the
    // roll is certain; with none it is Normal.
    const std::vector<SettleConfig> entries{{1, "", {0, 0, 0, 0}}, {5, "", {0, 0, 0, 7}}, {10, "", {0, 0, 0, 0, 1}}};
    const std::pair<int, SettleType> cases[] = {
        {1, SettleType::Normal}, {3, SettleType::Dice}, {6, SettleType::Double}, {11, SettleType::Double}};
    for (const auto& [level, style] : cases) EXPECT_EQ(SettleConfig::Roll(SettleConfig::Find(level, entries)), style);
}

/*
 * Builds the reward settings once and stores them in the catalog as a single entry. Small helpers
 * each make one section, and AddRewardConfig joins them. Nothing here reads an account, so the
 * values are the same for every player. The two level tables are sent as packed text, and the
 * other sections as plain JSON.
 */
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Gzip.h"
#include "platform/text/Unicode.h"
#include "sandbox/server/Catalog.h"

namespace sandbox {
namespace {

// An upper bound high enough for the last row of a list to cover all levels after the ones named
// before it.
constexpr int kEveryLaterLevel = 1'000'000;
constexpr int kLevelCount = 99;

// The steps are JSON text, UTF-16, gzip, then base64. A reader has to undo them in reverse order,
// so a change to any step breaks the tables for it.
std::string Packed(const Json& list) {
    return platform::ToBase64(platform::Gzip(platform::Utf8ToUtf16(list.Dump())));
}

/// `weights` are those of the plain, double, countdown and dice styles.
Json SettleStyles(int upToLevel, const char* weights) {
    return Json::Object({{"level", upToLevel}, {"probability", weights}});
}

Json Cadence(int beginLevel, int interval) {
    return Json::Object({{"beginLevel", beginLevel}, {"interval", interval}});
}

Json ChestBubbles() {
    const Json global = Json::Object({{"popProbability", 40},
                                      {"rewardTypeProbability", Json::Array({76, 8, 8, 8})},
                                      {"rewardLimit", 2},
                                      {"rewardFreeTimes", 1},
                                      {"rewardFreeTimesOnLaunch", 2},
                                      {"rewardFreeInterval", 1}});
    // The first three chests introduce one claim style each.
    const Json settles = Json::Array({SettleStyles(1, "0,100,0,0"), SettleStyles(2, "0,0,0,100"),
                                      SettleStyles(3, "0,0,100,0"), SettleStyles(kEveryLaterLevel, "40,30,15,15")});
    // The cadence begins at 4, right after the three rows that fix a single style.
    return Json::Object({{"popSettles", settles}, {"popGlobal", global}, {"popIns", Cadence(4, 3)}});
}

Json LevelPass() {
    const Json settles = Json::Array({SettleStyles(1, "0,100,0,0"), SettleStyles(kEveryLaterLevel, "25,35,20,20")});
    return Json::Object({{"passSettles", settles}, {"passIns", Cadence(3, 2)}});
}

Json Levels() {
    Json levels = Json::Array();
    for (int level = 1; level <= kLevelCount; ++level) {
        // Integer division raises both values by one every second level: level 1 gives 6 and 5,
        // levels 2 and 3 give 7 and 6, and level 99 gives 55 and 54. The target stays one above
        // maxPow.
        levels.Push(Json::Object({{"target", level / 2 + 6}, {"maxPow", level / 2 + 5}}));
    }
    return levels;
}

Json GunLevels() {
    struct Level {
        int exp;
        int skin;
        double reward;
    };
    constexpr Level kLevels[] = {{1, 1, 0},   {2, 2, 0.1}, {3, 2, 0.1}, {4, 3, 0.2},
                                 {6, 3, 0.2}, {8, 4, 0.3}, {12, 4, 0.4}};
    Json levels = Json::Array();
    for (const Level& level : kLevels) {
        // The number is taken before the push, so rows count from 1 to 7. Inserting a row
        // renumbers all those after it.
        levels.Push(Json::Object(
            {{"lv", levels.Size() + 1}, {"exp", level.exp}, {"skin", level.skin}, {"reward", level.reward}}));
    }
    return levels;
}

}  // namespace

void AddRewardConfig(Catalog& catalog) {
    // A first 64 (power 6) is left to the gun; each best after it introduces one reward game.
    const Json firstOpenings = Json::Object({{"wheel", 7}, {"scratcher", 8}, {"slot", 9}, {"sign", 10}});
    // Begins at 12, beyond the last of the first openings at 10. The four equal weights favour no
    // type.
    const Json laterOpenings = Json::Object({{"showScratcherEntrance", true},
                                             {"levelBegin", 12},
                                             {"levelInternal", 1},
                                             {"rewardTypeProbability", Json::Array({1, 1, 1, 1})}});
    // levelConfig and gunLevelConfig are strings here, unlike the nested objects around them.
    const Json config = Json::Object({{"popConfig", ChestBubbles()},
                                      {"passConfig", LevelPass()},
                                      {"levelConfig", Packed(Levels())},
                                      {"gunLevelConfig", Packed(GunLevels())},
                                      {"gunInsConfig", Cadence(4, 3)},
                                      {"functionOpenConfig", firstOpenings},
                                      {"showLevelView", true},
                                      {"countForShot", Json::Array({7, 8, 9, 10})},
                                      {"sdkConfig", laterOpenings},
                                      {"showNovice", true},
                                      {"countForChest", 5},
                                      {"showFreeBubble", true}});
    catalog.SetConfig("RewardConfig", config);
}

}  // namespace sandbox

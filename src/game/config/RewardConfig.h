#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/Record.h"

// The remote item "RewardConfig". What the document leaves out is zero, false, empty or absent.
namespace SDKWrapper {

/// How a settled reward is claimed. Also the index of its weight in a `SettleConfig`.
LUMO_ENUM(SettleType, Normal, Double, Countdown, Dice);

/// An index drawn by weight; nothing when no weight is above 0.
std::optional<int> PickByWeight(const std::vector<int>& weights);

/// A cadence, for interstitials.
struct InsConfig {
    int beginLevel = 0;
    /// How many counts are skipped between two that are due; -1 skips all after the first.
    int interval = 0;
    LUMO_FIELDS(beginLevel, interval)

    bool IsDue(int count) const;
};

struct SettleConfig {
    /// The highest level or count that this entry serves.
    int level = 0;
    /// The weights as a text: "60,20,10,10".
    std::string probability;
    std::vector<int> probabilitys;
    LUMO_FIELDS(level, probability, probabilitys)

    /// The first entry that serves `level`, or null.
    static const SettleConfig* Find(int level, const std::vector<SettleConfig>& configs);
    /// A style drawn by the entry's weights; `Double` without an entry, and for an index that names no style.
    static SettleType Roll(const SettleConfig* config);

    int GetRandomType() const;
};

struct PopGlobal {
    /// Out of 99 long links, how many pop a chest.
    int popProbability = 0;
    /// What a chest opens into, by `RewardType`.
    std::vector<int> rewardTypeProbability;
    /// The plays of a reward game that a chest or a milestone opens.
    int rewardLimit = 0;
    int rewardFreeTimes = 0;
    int rewardFreeTimesOnLaunch = 0;
    int rewardFreeInterval = 0;
    int max = 0;
    int easyLevel = 0;
    int limitCount = 0;
    std::string lockTips;
    LUMO_FIELDS(popProbability, rewardTypeProbability, rewardLimit, rewardFreeTimes, rewardFreeTimesOnLaunch,
                rewardFreeInterval, max, easyLevel, limitCount, lockTips)
};

struct PopConfig {
    std::vector<SettleConfig> popSettles;
    std::vector<SettleConfig> popLocks;
    PopGlobal popGlobal;
    std::optional<InsConfig> popIns;
    LUMO_FIELDS(popSettles, popLocks, popGlobal, popIns)
};

struct PassConfig {
    std::vector<SettleConfig> passSettles;
    std::optional<InsConfig> passIns;
    LUMO_FIELDS(passSettles, passIns)
};

/// The dot power or level at which each game is first offered.
struct FunctionConfig {
    int sign = 0;
    int scratcher = 0;
    int slot = 0;
    int wheel = 0;
    int normal = 0;
    LUMO_FIELDS(sign, scratcher, slot, wheel, normal)
};

struct GunLevelConfig {
    int lv = 0;
    /// What the next level takes.
    int exp = 0;
    /// The skin that this level unlocks, counted from 1.
    int skin = 0;
    /// The extra reward: 0.1 is 10 %.
    float reward = 0;
    LUMO_FIELDS(lv, exp, skin, reward)
};

struct LevelConfig {
    int target = 0;
    int maxPow = 0;
    LUMO_FIELDS(target, maxPow)
};

/// The reward games after their first offers.
struct SDKConfig {
    bool showScratcherEntrance = false;
    int levelBegin = 0;
    int levelInternal = 0;
    /// None, the slot machine, the scratch card, the wheel.
    std::vector<int> rewardTypeProbability;
    LUMO_FIELDS(showScratcherEntrance, levelBegin, levelInternal, rewardTypeProbability)
};

struct RewardConfig {
    /// Takes the object, or its text. Nothing for a document that does not fit; `error` then says why.
    static std::optional<RewardConfig> Parse(const platform::Json& document, std::string* error = nullptr);

    PopConfig popConfig;
    PassConfig passConfig;
    /// These two texts arrive packed, and hold the unpacked JSON of their lists.
    std::string levelConfig;
    std::string gunLevelConfig;
    std::vector<LevelConfig> levelConfigs;
    std::vector<GunLevelConfig> gunLevelConfigs;
    std::optional<InsConfig> gunInsConfig;
    std::optional<FunctionConfig> functionOpenConfig;
    bool showLevelView = false;
    /// The link lengths that fire the gun, by the count of shots; the last one repeats.
    std::vector<int> countForShot;
    std::optional<SDKConfig> sdkConfig;
    /// False skips the tutorial.
    bool showNovice = false;
    /// The link length that earns a chest; 0 keeps the board's own.
    int countForChest = 0;
    bool showFreeBubble = false;
    LUMO_FIELDS(popConfig, passConfig, levelConfig, gunLevelConfig, levelConfigs, gunLevelConfigs, gunInsConfig,
                functionOpenConfig, showLevelView, countForShot, sdkConfig, showNovice, countForChest, showFreeBubble)
};

}  // namespace SDKWrapper

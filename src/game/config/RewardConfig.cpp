/*
 * Turns the remote document into a `RewardConfig` and answers the questions that its tables pose:
 * which entry serves a level, whether a count is due, and which index a weighted draw picks.
 * Parsing first reads the plain fields, then splits the weight texts and unpacks the two packed
 * lists.
 */
#include "game/config/RewardConfig.h"

#include "frame/util/TvCatogery.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace SDKWrapper {

using namespace platform;

namespace {

void SplitWeights(std::vector<SettleConfig>& configs) {
    for (SettleConfig& config : configs) {
        // An entry without the text keeps the number list that came with the document; otherwise
        // the text replaces it.
        if (config.probability.empty()) continue;
        config.probabilitys.clear();
        for (const std::string& piece : Split(config.probability, ',')) {
            const std::optional<int> weight = ParseInt(piece);
            if (!weight) throw JsonError("the weight \"" + piece + "\" is no integer");
            config.probabilitys.push_back(*weight);
        }
    }
}

template <class Entry>
void Unpack(std::string& text, std::vector<Entry>& list) {
    if (text.empty()) return;
    text = Torvane::SDK::TvCatogery::Decompress(text);
    std::string error;
    auto unpacked = FromServerText<std::vector<Entry>>(text, "A packed list of the configuration", &error);
    if (!unpacked) throw JsonError("a packed list: " + error);
    list = std::move(*unpacked);
}

}  // namespace

// Walks the running sum until it reaches the draw. For 60, 20, 10, 10 a `Unit()` of 0.645 draws
// 65; 60 falls short, 80 reaches it, so the index is 1. A sum of 0 still draws 1, which zeros
// can't reach. The sums are 64-bit, so large weights don't overflow.
std::optional<int> PickByWeight(const std::vector<int>& weights) {
    std::int64_t sum = 0;
    for (const int weight : weights) sum += weight;
    const std::int64_t drawn = 1 + TruncateToInt64(TheRandom().Unit() * double(std::max<std::int64_t>(sum, 0)));

    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= drawn) return static_cast<int>(i);
    }
    return std::nullopt;
}

bool InsConfig::IsDue(int count) const {
    // With `beginLevel` 3 and `interval` 2 the period is 3, so 3, 6 and 9 are due. An interval of
    // -1 makes the period 0, which must not reach the `%`.
    const std::int64_t since = std::int64_t{count} - beginLevel;
    const std::int64_t period = std::int64_t{interval} + 1;
    return since == 0 || (since > 0 && period != 0 && since % period == 0);
}

const SettleConfig* SettleConfig::Find(int level, const std::vector<SettleConfig>& configs) {
    // Relies on entries sorted by rising level: with 5, 10 and 20, level 7 gets the entry for 10,
    // and level 21 gets none.
    const auto found = std::ranges::find_if(configs, [level](const auto& config) { return config.level >= level; });
    return found == configs.end() ? nullptr : &*found;
}

SettleType SettleConfig::Roll(const SettleConfig* config) {
    if (!config) return SettleType::Double;
    // An entry without a positive weight yields index 0, thus `Normal`, unlike a missing entry.
    const auto type = static_cast<SettleType>(config->GetRandomType());
    return type > SettleType::Dice ? SettleType::Double : type;
}

int SettleConfig::GetRandomType() const {
    return PickByWeight(probabilitys).value_or(0);
}

std::optional<RewardConfig> RewardConfig::Parse(const Json& document, std::string* error) {
    std::optional<RewardConfig> config = FromServerText<RewardConfig>(document.Text(), "The configuration", error);
    if (!config) return std::nullopt;
    // One bad weight or packed list rejects the whole document, so callers don't see a half-filled
    // configuration.
    try {
        SplitWeights(config->popConfig.popSettles);
        SplitWeights(config->popConfig.popLocks);
        SplitWeights(config->passConfig.passSettles);
        Unpack(config->levelConfig, config->levelConfigs);
        Unpack(config->gunLevelConfig, config->gunLevelConfigs);
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
    return config;
}

}  // namespace SDKWrapper

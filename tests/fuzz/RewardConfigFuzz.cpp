// The remote item "RewardConfig" as the client reads it: the document, its weights, and its two packed lists
// (Base64 of gzip of UTF-16 JSON), then the draws and cadences that the game takes from it.
//
// The input is the document. It is also packed as each of the lists, as gzip of raw bytes that need not be UTF-16,
// and as Base64 of what need not be gzip, so that every layer of the packing meets damage of its own.

#include "frame/util/TvCatogery.h"
#include "fuzz/FuzzGround.h"
#include "game/config/RewardConfig.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Gzip.h"

using namespace SDKWrapper;
using platform::Json;

namespace {

void Use(const RewardConfig& config) {
    for (const auto* settles :
         {&config.popConfig.popSettles, &config.popConfig.popLocks, &config.passConfig.passSettles}) {
        for (const int level : {0, 1, 7, 1000}) SettleConfig::Roll(SettleConfig::Find(level, *settles));
    }
    PickByWeight(config.popConfig.popGlobal.rewardTypeProbability);
    if (config.sdkConfig) PickByWeight(config.sdkConfig->rewardTypeProbability);
    for (const auto& cadence : {config.popConfig.popIns, config.passConfig.passIns, config.gunInsConfig}) {
        if (!cadence) continue;
        for (const int count : {0, 1, 2, 10, 99}) cadence->IsDue(count);
    }
}

void ParseAndUse(const Json& document) {
    std::string error;
    const std::optional<RewardConfig> config = RewardConfig::Parse(document, &error);
    fuzz::Require(config || !error.empty(), "a refused document without a reason");
    if (config) Use(*config);
}

Json WithLists(const std::string& packed) {
    return Json::Object({{"levelConfig", packed}, {"gunLevelConfig", packed}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Ground::Get();
    const std::string_view bytes = fuzz::BytesOf(data, size);
    ParseAndUse(Json(std::string(bytes)));
    ParseAndUse(Json::Parse(bytes).value_or(Json()));
    ParseAndUse(WithLists(Torvane::SDK::TvCatogery::Compress(bytes)));
    ParseAndUse(WithLists(platform::ToBase64(platform::Gzip(bytes))));
    ParseAndUse(WithLists(platform::ToBase64(bytes)));
    fuzz::Ground::Get().EndInput();
    return 0;
}

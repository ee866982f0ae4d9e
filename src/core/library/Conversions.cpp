#include "core/library/Conversions.h"

#include "frame/util/ObjectCategory.h"
#include "frame/util/SDKMiniJson.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

double NumberOf(std::string_view text) {
    return ParseDouble(text).value_or(0);
}

}  // namespace

TvGameAward ToGameAward(const Balances& entry) {
    return {.zichanleixing = entry.zichanleixing,
            .currency = entry.currency,
            .total = NumberOf(entry.total),
            .id = entry.id};
}

TvGameFetchData ToFetchData(const Adv& adv) {
    TvGameFetchData data{.total = adv.total,
                         .level = adv.level,
                         .ttl = adv.ttl,
                         .extensions = adv.extensions,
                         .begin_countdown = TruncateToInt(NumberOf(adv.begin_countdown)),
                         .play_countdown = TruncateToInt(NumberOf(adv.play_countdown))};
    data.ads = adv.ads;
    if (adv.pre_award) data.pre_award = ToGameAward(*adv.pre_award);
    if (adv.extensions_json) {
        data.extensions_json = ObjectCategory::Convert<TvGameExtensions>(*adv.extensions_json);
        data.insForClose = SDKMiniJson::Deserialize<TvGameCloseInterstitial>(adv.extensions_json->action);
    }
    return data;
}

TvGameSettleData ToSettleData(const Adv& adv) {
    return {ToFetchData(adv), adv.doubled, ConvertEach(adv.rewards, ToGameAward),
            ConvertEach(adv.balances, ToGameAward)};
}

TvCustomSettleData ToCustomSettleData(const Adv& adv) {
    TvCustomSettleData data{ToFetchData(adv)};
    data.rewards = ConvertEach(adv.rewards, ToGameAward);
    data.zhanghuyue = ConvertEach(adv.zhanghuyue, ToGameAward);
    for (const auto& [gameCode, block] : adv.extensions.Members()) {
        if (const auto custom = FromJson<TvCustomSettleData>(block)) {
            data.inteval = custom->inteval;
            data.type = custom->type;
        }
    }
    return data;
}

}  // namespace Torvane::SDK

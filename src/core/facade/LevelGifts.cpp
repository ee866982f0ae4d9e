#include "core/facade/LevelGifts.h"

#include "core/datasource/BIDataSource.h"
#include "core/entrance/TvEntrance.h"
#include "core/facade/TvSDK.h"
#include "core/login/LoginUserInfo.h"
#include "core/server/GameRecords.h"
#include "frame/events/GameEventManager.h"
#include "frame/settings/TvPropConfig.h"
#include "frame/util/ObjectCategory.h"

namespace Torvane::SDK {

using platform::Call;

namespace {

constexpr const char* kNotOffered = "B user";

bool AreOffered() {
    // Asked before the sign-in, the entrance table would stay all off for the whole run.
    return LoginUserInfo::IsSignedIn() && TvEntrance::Available()[TvEntrance::EntranceType::Other];
}

std::string ServerCodeOf(const std::string& gameCode) {
    return gameCode.empty() ? "grading" : "grading__" + gameCode;
}

void HandOver(const std::string& code, const TvGameSettleData& data, const ShowGiftResult& showResult) {
    if (data.rewards.empty()) return;
    if (showResult && showResult(std::make_shared<BIDataSource>(code), ObjectCategory::Convert<Adv>(data))) return;

    const TvGameAward& reward = data.rewards.front();
    if (reward.zichanleixing != AssetType::kProp) return;
    GameEventManager::Dispatch(eventType::LUCKY_SLOT, {TvPropConfig::Required().GetRandomPropInfo().id, reward.total});
}

}  // namespace

void TvSDK::LevelGift::FetchLevelGiftInfo(const std::string& gameCode, InfoCallback completeDelegate) {
    if (!AreOffered()) return Call(completeDelegate, false, kNotOffered, GameLevel());

    const std::string code = ServerCodeOf(gameCode);
    GameNet::Fetch(code, [code, completeDelegate](bool success, const std::string&, std::string error,
                                                  const std::optional<TvGameFetchData>& data) {
        if (!success) return Call(completeDelegate, false, error, GameLevel());
        error.clear();
        const auto gifts = platform::FromJson<GameLevel>(data ? data->extensions[code] : platform::Json(), &error);
        Call(completeDelegate, gifts.has_value(), error, gifts.value_or(GameLevel()));
    });
}

void SettleLevelGift(const std::string& gameCode, int level, ResultCallback completeDelegate,
                     ShowGiftResult showResult) {
    if (!AreOffered()) return Call(completeDelegate, false, kNotOffered);

    const std::string code = ServerCodeOf(gameCode);
    const EventMap tracked{{"level", level}, {"gameCode", code}};
    TvSDK::EventTrack::TrackEvent("levelgift_settlement", tracked);

    const auto onSettled = [=](bool success, const std::string&, const std::string& error,
                               const std::optional<TvGameSettleData>& data) {
        if (success) {
            if (data) HandOver(code, *data, showResult);
            TvSDK::EventTrack::TrackEvent("levelgift_settlement_success", tracked);
        } else {
            TvSDK::EventTrack::TrackEvent("levelgift_settlement_fail", EventMap(tracked).Set("reason", error));
        }
        Call(completeDelegate, success, error);
    };
    TvSDK::GameNet::Settle(code, onSettled, EventMap{{"level", level}}, /*notification=*/true);
}

}  // namespace Torvane::SDK

#pragma once

#include <functional>

#include "core/server/GameRecords.h"
#include "platform/json/Record.h"

// The server's games, in the shape that TvSDK hands to a host. A list that the server left out is empty.
namespace Torvane::SDK {

struct TvGameAward {
    /// The asset type: 0 coins, 1 coin-cash, 2 a prop, 8 cash.
    int zichanleixing = 0;
    std::string currency;
    double total = 0;
    int day = 0;
    std::string id;
    bool hit = false;
    bool extra = false;
    LUMO_FIELDS(zichanleixing, currency, total, day, id, hit, extra)
};

/// When closing a game shows an interstitial.
struct TvGameCloseInterstitial {
    bool interstitial = false;
    int interstitialBegin = 0;
    int interstitialClose = 0;
    int interstitialMax = 0;
    LUMO_FIELDS(interstitial, interstitialBegin, interstitialClose, interstitialMax)
};

struct TvGameExtensions {
    std::string subAction;
    std::string action;
    LUMO_FIELDS(subAction, action)
};

/// The host sees the server's ad counters as they came.
using TvGameAdData = AdConfig;
using TvAdsAll = AdsAll;

struct TvGameFetchData {
    std::optional<TvAdsAll> ads;
    int total = 0;
    int level = 0;
    int ttl = 0;
    /// One object for each game code; null when the server sent none.
    platform::Json extensions;
    /// Both in seconds.
    int begin_countdown = 0;
    int play_countdown = 0;
    std::optional<TvGameCloseInterstitial> insForClose;
    std::optional<TvGameExtensions> extensions_json;
    std::optional<TvGameAward> pre_award;
    LUMO_FIELDS(ads, total, level, ttl, extensions, begin_countdown, play_countdown, insForClose, extensions_json,
                pre_award)
};

struct TvGameSettleData : TvGameFetchData {
    /// The extra multiple on offer; 0 for none.
    float doubled = 0;
    std::vector<TvGameAward> rewards;
    /// The account after the settlement.
    std::vector<TvGameAward> balances;
    LUMO_DERIVED_FIELDS(TvGameFetchData, doubled, rewards, balances)
};

struct TvCustomSettleData : TvGameFetchData {
    int inteval = 0;
    int type = 0;
    std::vector<TvGameAward> rewards;
    std::vector<TvGameAward> zhanghuyue;
    LUMO_DERIVED_FIELDS(TvGameFetchData, inteval, type, rewards, zhanghuyue)
};

/// What a host may want to say about a settlement. The SDK itself neither fills nor reads it.
struct TvGameSettleExtends {
    std::string ticket;
    std::string appName;
    std::string rewardId;
    std::string eventName;
    std::string bizCode;
    std::string supportActivitys;
    std::string preAwardId;
    int level = 0;
    std::string pieceId;
    LUMO_FIELDS(ticket, appName, rewardId, eventName, bizCode, supportActivitys, preAwardId, level, pieceId)
};

/// `code` and `errMsg` are the reply's. The data is absent after a failure, and may be after a success too.
template <class Data>
using TvGameComplete = std::function<void(bool success, const std::string& code, const std::string& errMsg,
                                          const std::optional<Data>& data)>;
using TvFetchGameComplete = TvGameComplete<TvGameFetchData>;
using TvSettleGameComplete = TvGameComplete<TvGameSettleData>;
using TvCustomSettleGameComplete = TvGameComplete<TvCustomSettleData>;

using TvRemoteConfig = GameConfig;

using TvFetchConfigComplete = std::function<void(bool success, const std::vector<TvRemoteConfig>& items)>;

struct TvLevelGiftAward {
    int awardType = 0;
    std::string currency;
    double amount = 0;
    LUMO_FIELDS(awardType, currency, amount)
};

struct TvLevelGift {
    int level = 0;
    TvLevelGiftAward award;
    bool taked = false;
    LUMO_FIELDS(level, award, taked)
};

using GameLevel = std::vector<TvLevelGift>;

}  // namespace Torvane::SDK

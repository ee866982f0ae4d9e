#pragma once

#include <cstdint>

#include "core/library/TvGameData.h"
#include "frame/net/MsgAckRoot.h"

// The server's answers in the shape that `Tv` hands to a host. A list that the server left out is empty.
namespace Torvane::SDK {

using TvAdConfig = TvGameAdData;
using TvAdConfigInfo = TvAdsAll;
using TvGameConfig = TvRemoteConfig;

/// The bases for a host's own reply records.
struct TvMsgRoot : MsgAckRoot {};
struct TvBaseResponse : MsgAckRoot {};

/// A balance or an award.
struct TvUserAccount {
    std::string id;
    int assetsType = 0;
    std::string currency;
    float total = 0;
    LUMO_FIELDS(id, assetsType, currency, total)
};

struct TvAdv {
    std::optional<TvAdConfigInfo> ads;
    std::vector<TvUserAccount> balances;
    int total = 0;
    int level = 0;
    int ttl = 0;
    float doubled = 0;
    std::string begin_countdown;
    std::string play_countdown;
    /// JSON text, like `extensions`.
    std::string extensions_json;
    std::optional<TvUserAccount> pre_award;
    std::string extensions;
    /// The SDK leaves these two empty.
    std::vector<TvUserAccount> rewards;
    std::vector<TvUserAccount> zhanghuyue;
    LUMO_FIELDS(ads, balances, total, level, ttl, doubled, begin_countdown, play_countdown, extensions_json, pre_award,
                extensions, rewards, zhanghuyue)
};

struct TvGameFetchResponse {
    std::string vid;
    TvAdv adv;
    LUMO_FIELDS(vid, adv)
};

struct TvGameDoubleResponse {
    std::vector<TvUserAccount> rewards;
    std::vector<TvUserAccount> balances;
    LUMO_FIELDS(rewards, balances)
};

/// One amount that can be withdrawn.
struct TvWithdrawLimitInfo {
    std::int64_t cost = 0;
    int times = 0;
    float total = 0;
    std::string paymentMethod;
    std::vector<std::string> paymentTypes;
    int costType = 0;
    int few_flag = 0;
    /// JSON text.
    std::string extensions;
    LUMO_FIELDS(cost, times, total, paymentMethod, paymentTypes, costType, few_flag, extensions)
};

struct TvRecordDataItem {
    std::string id;
    int assetsType = 0;
    std::string paymentType;
    float total = 0;
    int status = 0;
    std::string withdrawDate;
    LUMO_FIELDS(id, assetsType, paymentType, total, status, withdrawDate)
};

struct TvWithdrawRecord {
    float total = 0;
    std::vector<TvRecordDataItem> recordList;
    std::vector<TvUserAccount> accountList;
    LUMO_FIELDS(total, recordList, accountList)
};

struct TvStrategyFiled {
    std::string fkey;
    std::string fvalue;
    LUMO_FIELDS(fkey, fvalue)
};

struct TvStrategyData {
    std::string vid;
    std::string biz;
    std::vector<TvStrategyFiled> fields;
    LUMO_FIELDS(vid, biz, fields)
};

struct TvStrategyResponse : TvMsgRoot {
    std::vector<TvStrategyData> data;
    LUMO_DERIVED_FIELDS(TvMsgRoot, data)
};

}  // namespace Torvane::SDK

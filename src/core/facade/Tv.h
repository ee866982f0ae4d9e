#pragma once

#include "core/library/TvNetLib.h"

/// TvNetLib by topic, and never with the loading overlay.
namespace Torvane::SDK::Tv {

namespace GameNet {

inline void Fetch(const std::string& gameCode, TvNetLib::Answer<TvGameFetchResponse> complete) {
    TvNetLib::Instance().Fetch(gameCode, std::move(complete), false);
}

inline void Settle(const platform::Json& req, TvNetLib::Answer<TvGameFetchResponse> complete) {
    TvNetLib::Instance().Settle(req, std::move(complete), false);
}

inline void Double(const std::string& gameCode, TvNetLib::Answer<TvGameDoubleResponse> complete) {
    TvNetLib::Instance().Double(gameCode, std::move(complete), false);
}

inline void StatAd(const platform::Json& data, FlagCallback complete) {
    TvNetLib::Instance().StatAd(data, std::move(complete));
}

inline void FetchGameConfig(const std::string& bizCode, TvFetchConfigComplete complete) {
    TvNetLib::Instance().FetchGameConfig(bizCode, std::move(complete));
}

template <class T>
void Request(const platform::Json& data, const std::string& api, ServerNet::Reply<T> completeAction,
             std::string_view method, int timeout) {
    TvNetLib::Instance().GameRequest<platform::Json, T>(data, api, std::move(completeAction), method, timeout);
}

}  // namespace GameNet

namespace StrategyNet {

inline void Fetch(const std::string& bizCodes, TvNetLib::Answer<TvStrategyResponse> complete) {
    TvNetLib::Instance().StrategyFetch(bizCodes, std::move(complete));
}

}  // namespace StrategyNet

namespace VrxNet {

inline void FetchWithdrawList(TvNetLib::TiersAnswer complete) {
    TvNetLib::Instance().FetchWithdrawList(std::move(complete), false);
}

inline void RequestWithdraw(int assetsType, const std::string& paymentType, const std::string& account, float total,
                            FlagCallback complete) {
    TvNetLib::Instance().RequestWithdraw(assetsType, paymentType, account, total, std::move(complete), false);
}

inline void FetchWithdrawHistroy(int assetsType, int withdrawType, TvNetLib::Answer<TvWithdrawRecord> complete) {
    TvNetLib::Instance().FetchWithdrawHistroy(assetsType, withdrawType, std::move(complete), false);
}

inline void RequestMicroWithdraw(int withdrawType, const std::string& paymentType, const std::string& account,
                                 float total, FlagCallback complete) {
    TvNetLib::Instance().RequestMicroWithdraw(withdrawType, paymentType, account, total, std::move(complete), false);
}

template <class T1, class T2>
void Request(const T1& data, const std::string& api, ServerNet::Reply<T2> completeAction, std::string_view method,
             int timeout) {
    TvNetLib::Instance().VrxRequest<T1, T2>(data, api, std::move(completeAction), false, method, timeout);
}

}  // namespace VrxNet

}  // namespace Torvane::SDK::Tv

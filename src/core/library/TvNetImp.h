#pragma once

#include "core/library/TvNetLib.h"

namespace Torvane::SDK {

class TvNetImp final : public TvNetLib {
public:
    static TvNetImp& Default();

    void FetchWithdrawList(TiersAnswer act, bool showLoading) override;
    void RequestWithdraw(int assetsType, const std::string& paymentType, const std::string& account, float total,
                         FlagCallback act, bool showLoading) override;
    void RequestMicroWithdraw(int withdrawType, const std::string& paymentType, const std::string& account, float total,
                              FlagCallback act, bool showLoading) override;
    void FetchWithdrawHistroy(int assetsType, int withdrawType, Answer<TvWithdrawRecord> act,
                              bool showLoading) override;

    void Fetch(const std::string& gameCode, Answer<TvGameFetchResponse> act, bool showLoading) override;
    void Settle(const platform::Json& req, Answer<TvGameFetchResponse> act, bool showLoading) override;
    void Double(const std::string& gameCode, Answer<TvGameDoubleResponse> act, bool showLoading) override;
    void StatAd(const platform::Json& data, FlagCallback act) override;
    void FetchGameConfig(const std::string& bizCode, TvFetchConfigComplete act) override;
    void StrategyFetch(const std::string& bizCodes, Answer<TvStrategyResponse> act) override;
};

}  // namespace Torvane::SDK

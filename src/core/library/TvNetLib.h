#pragma once

#include "core/library/Callbacks.h"
#include "core/library/TvNetData.h"
#include "core/server/ServerNet.h"

namespace Torvane::SDK {

/// The game server for a host that draws its own screens. Every callback may be absent.
class TvNetLib {
public:
    /// The data is absent after a failure.
    template <class Data>
    using Answer = std::function<void(bool success, const std::optional<Data>& data)>;
    using Tiers = std::vector<TvWithdrawLimitInfo>;
    using TiersAnswer = std::function<void(bool success, const Tiers& coin, const Tiers& cash, const Tiers& micro,
                                           const Tiers& repeatMicro, const Tiers& novice)>;

    virtual ~TvNetLib() = default;

    static TvNetLib& Instance();

    virtual void FetchWithdrawList(TiersAnswer act, bool showLoading) = 0;
    /// Neither kind of application shows the overlay, whatever `showLoading` says.
    virtual void RequestWithdraw(int assetsType, const std::string& paymentType, const std::string& account,
                                 float total, FlagCallback act, bool showLoading) = 0;
    virtual void RequestMicroWithdraw(int withdrawType, const std::string& paymentType, const std::string& account,
                                      float total, FlagCallback act, bool showLoading) = 0;
    virtual void FetchWithdrawHistroy(int assetsType, int withdrawType, Answer<TvWithdrawRecord> act,
                                      bool showLoading) = 0;

    virtual void Fetch(const std::string& gameCode, Answer<TvGameFetchResponse> act, bool showLoading) = 0;
    /// `req` goes out as it is.
    virtual void Settle(const platform::Json& req, Answer<TvGameFetchResponse> act, bool showLoading) = 0;
    virtual void Double(const std::string& gameCode, Answer<TvGameDoubleResponse> act, bool showLoading) = 0;
    virtual void StatAd(const platform::Json& data, FlagCallback act) = 0;
    virtual void FetchGameConfig(const std::string& bizCode, TvFetchConfigComplete act) = 0;
    /// Fetches the tiers again too, and so raises `LoginABServer` again.
    virtual void StrategyFetch(const std::string& bizCodes, Answer<TvStrategyResponse> act) = 0;

    /// Any request, by "get" or "post". The answer's type T2 derives from MsgAckRoot.
    template <class T1, class T2>
    void VrxRequest(const T1& data, const std::string& api, ServerNet::Reply<T2> completeAction, bool showloading,
                    std::string_view method, int timeout) {
        ServerNet::VrxRequest<T1, T2>(data, api, std::move(completeAction), showloading, method, timeout);
    }

    template <class T1, class T2>
    void GameRequest(const T1& data, const std::string& api, ServerNet::Reply<T2> completeAction,
                     std::string_view method, int timeout) {
        VrxRequest<T1, T2>(data, api, std::move(completeAction), false, method, timeout);
    }
};

}  // namespace Torvane::SDK

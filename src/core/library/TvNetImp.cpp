#include "core/library/TvNetImp.h"

#include "core/library/Conversions.h"
#include "core/library/TvLib.h"
#include "core/login/SDKLogin.h"
#include "core/server/AccountRecords.h"
#include "frame/log/NXDebug.h"
#include "frame/util/ObjectCategory.h"
#include "frame/util/SDKMiniJson.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

TvUserAccount ToAccount(const Balances& entry) {
    return {entry.id, entry.zichanleixing, entry.currency, ParseFloat(entry.total).value_or(0)};
}

TvWithdrawLimitInfo ToTier(const WithdrawLimitInfo& tier) {
    return {.cost = tier.cost,
            .times = tier.times,
            .total = static_cast<float>(tier.total),
            .paymentMethod = tier.zhifufangshi,
            .paymentTypes = tier.paymentTypes,
            .costType = tier.costType,
            .few_flag = tier.few_flag,
            .extensions = SDKMiniJson::Serialize(tier.extensions)};
}

TvNetLib::Tiers ToTiers(const WithdrawTiers& tiers) {
    return tiers ? ConvertEach(*tiers, ToTier) : TvNetLib::Tiers();
}

TvWithdrawRecord ToHistory(const WithdrawRecordData& history) {
    const auto toItem = [](const WithdrawRecordItemData& item) -> TvRecordDataItem {
        return {item.id, item.zichanleixing, item.zhifufangshi, item.total, item.status, item.tixianshijian};
    };
    const auto toAccount = [](const UserAccount& balance) -> TvUserAccount {
        return {.assetsType = balance.zichanleixing, .currency = balance.currency, .total = balance.total};
    };
    return {history.total, ConvertEach(history.list, toItem), ConvertEach(history.zhanghuyue, toAccount)};
}

TvGameFetchResponse ToFetchResponse(const ExcitationRewardData& data) {
    const Adv adv = data.adv.value_or(Adv());
    TvAdv converted{.balances = ConvertEach(adv.balances, ToAccount),
                    .total = adv.total,
                    .level = adv.level,
                    .ttl = adv.ttl,
                    .doubled = adv.doubled,
                    .begin_countdown = adv.begin_countdown,
                    .play_countdown = adv.play_countdown,
                    .extensions_json = SDKMiniJson::Serialize(adv.extensions_json),
                    .extensions = SDKMiniJson::Serialize(adv.extensions)};
    if (adv.ads) converted.ads = ObjectCategory::Convert<TvAdConfigInfo>(*adv.ads);
    if (adv.pre_award) converted.pre_award = ToAccount(*adv.pre_award);
    return {data.vid, std::move(converted)};
}

TvGameDoubleResponse ToDoubleResponse(const DoubledAwardInfo& data) {
    return {ConvertEach(data.rewards, ToAccount), ConvertEach(data.balances, ToAccount)};
}

/// A reply callback for which success takes both the code and the data.
template <class Data, class Source>
auto Converting(Data (*convert)(const Source&), TvNetLib::Answer<Data> act) {
    return [convert, act = std::move(act)](const auto& reply) {
        if (reply.code != MsgAckRoot::kSuccess || !reply.data) return Call(act, false, std::nullopt);
        Call(act, true, convert(*reply.data));
    };
}

ServerNet::Reply<MsgAckRoot> TellingSuccess(FlagCallback act) {
    return [act = std::move(act)](const MsgAckRoot& reply) { Call(act, reply.code == MsgAckRoot::kSuccess); };
}

}  // namespace

TvNetLib& TvNetLib::Instance() {
    return TvNetImp::Default();
}

TvNetImp& TvNetImp::Default() {
    return Slot<TvNetImp>();
}

void TvNetImp::FetchWithdrawList(TiersAnswer act, bool showLoading) {
    const auto onTiers = [act = std::move(act)](bool success, const WithdrawLimitData& tiers) {
        Call(act, success, ToTiers(tiers.COIN), ToTiers(tiers.CASH), ToTiers(tiers.MICRO), ToTiers(tiers.INVITE),
             ToTiers(tiers.NEWEST));
    };
    ServerNet::FetchAllWithdrawLimit(onTiers, showLoading);
}

void TvNetImp::RequestWithdraw(int assetsType, const std::string& paymentType, const std::string& account, float total,
                               FlagCallback act, bool) {
    ServerNet::WithdrawApply(
        {.zichanleixing = assetsType, .total = total, .zhifufangshi = paymentType, .shoukuanzhanghao = account},
        TellingSuccess(std::move(act)));
}

void TvNetImp::RequestMicroWithdraw(int withdrawType, const std::string& paymentType, const std::string& account,
                                    float total, FlagCallback act, bool) {
    ServerNet::WithdrawFixedApply(
        {.shoukuanzhanghao = account, .tixianleixing = withdrawType, .total = total, .zhifufangshi = paymentType},
        TellingSuccess(std::move(act)));
}

void TvNetImp::FetchWithdrawHistroy(int assetsType, int withdrawType, Answer<TvWithdrawRecord> act, bool showLoading) {
    const auto onReply = [act = std::move(act)](const WithdrawRecordResponse& reply) {
        if (reply.code != MsgAckRoot::kSuccess) return Call(act, false, std::nullopt);
        Call(act, true, ToHistory(reply.data.value_or(WithdrawRecordData())));
    };
    ServerNet::WithdrawRecord({.zichanleixing = assetsType, .tixianleixing = withdrawType}, onReply, showLoading);
}

void TvNetImp::Fetch(const std::string& gameCode, Answer<TvGameFetchResponse> act, bool showLoading) {
    ServerNet::BeginGame(gameCode, Converting(ToFetchResponse, std::move(act)), showLoading);
}

void TvNetImp::Settle(const Json& req, Answer<TvGameFetchResponse> act, bool showLoading) {
    ServerNet::EndGame(req, Converting(ToFetchResponse, std::move(act)), showLoading);
}

void TvNetImp::Double(const std::string& gameCode, Answer<TvGameDoubleResponse> act, bool showLoading) {
    ServerNet::DoubleReward(gameCode, Converting(ToDoubleResponse, std::move(act)), showLoading);
}

void TvNetImp::StatAd(const Json& data, FlagCallback act) {
    ServerNet::SendStatistics(data, [act = std::move(act)](int code) { Call(act, code == MsgAckRoot::kSuccess); });
}

void TvNetImp::FetchGameConfig(const std::string& bizCode, TvFetchConfigComplete act) {
    TvLib::Instance().FetchGameConfig(bizCode, std::move(act));
}

void TvNetImp::StrategyFetch(const std::string& bizCodes, Answer<TvStrategyResponse> act) {
    SDKLogin::Inst().FetchAb(bizCodes, [act = std::move(act)](const LoginABResponse& reply) {
        if (reply.code != MsgAckRoot::kSuccess || !reply.data) return Call(act, false, std::nullopt);
        NXDebug::Log(SDKMiniJson::Serialize(reply.data));
        Call(act, true, ObjectCategory::Convert<TvStrategyResponse>(reply));
    });
}

}  // namespace Torvane::SDK

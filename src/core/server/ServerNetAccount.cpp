/*
 * Sends the payment, withdrawal, invitation, recruiting and statistics calls, and hands their
 * replies to the caller. Posts go through PostOnce, or PostForCode where the caller wants just the
 * code. Both tier queries share FetchTiers, which passes each list through SortPayment before the
 * callback sees it. The one thing kept between calls is the setting that BindInviteCode writes.
 * Paths whose equal requests must all count are announced with NeverRepeated before the post.
 */
#include <algorithm>

#include "core/server/AccountRecords.h"
#include "core/server/ServerNet.h"
#include "core/server/SocialRecords.h"
#include "core/server/StatRecords.h"
#include "frame/currency/Exchange.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "platform/web/Url.h"

namespace Torvane::SDK {
namespace {

using platform::Call;
using platform::Json;

constexpr char kTiersPath[] = "/zhanghu/qiaduoshaofan";
// This path and kStatisticsPath are each given to NeverRepeated and to the post, and the two uses
// must name the same path.
constexpr char kAccountPayPath[] = "/zhanghu/jiaoyi";
constexpr char kStatisticsPath[] = "/game/statistics";
// One path for two operations: a GET reads the records and a POST applies. kInvitationPath is
// shared likewise, by a POST that lists and a PUT that binds.
constexpr char kWithdrawPath[] = "/zhanghu/qiafan";
constexpr char kInvitationPath[] = "/game/invitation";
constexpr char kRecruitPath[] = "/game/recruit";
// Names a flag in the settings store. Under a new name, installations that have already bound a
// code would send one again.
constexpr char kInviteBoundKey[] = "BindInviteCode";

/// None of these calls is sent again after a failure, or shows the overlay.
template <class Response, class Request>
void PostOnce(const std::string& path, const Request& req, ServerNet::Reply<Response> act) {
    // Response is deduced when the callback is already a Reply; callers that pass a lambda have to
    // name it.
    HttpProcess::Post<Response>(path, req, std::move(act), false);
}

void PostForCode(const std::string& path, const Json& req, ServerNet::CodeReply act) {
    PostOnce<MsgAckRoot>(path, req, [act = std::move(act)](const MsgAckRoot& reply) { Call(act, reply.code); });
}

void FetchTiers(const Json& query, ServerNet::Outcome<WithdrawLimitData> act, bool showLoading) {
    const auto onReply = [act = std::move(act)](const WithdrawLimitResponse& reply) {
        // Stays all null after a failure or without data, and SortPayment lets null through.
        // Success follows the code alone, so a callback may get true together with null lists.
        WithdrawLimitData tiers;
        if (reply.code == 0 && reply.data) tiers = *reply.data;
        // Replaces the pointers in the local copy. The lists that the const reply shares are left
        // as they were.
        for (WithdrawTiers* list : {&tiers.COIN, &tiers.CASH, &tiers.MICRO, &tiers.INVITE, &tiers.NEWEST}) {
            *list = ServerNet::SortPayment(*list);
        }
        Call(act, reply.code == 0, tiers);
    };
    HttpProcess::Get<WithdrawLimitResponse>(kTiersPath, query, onReply, showLoading);
}

}  // namespace

void ServerNet::AccountPay(const AccountPayRequest& req, Reply<AccountPayResponse> act) {
    // Two merges or bubbles that earn the same are asked for alike, and are two credits.
    HttpProcess::NeverRepeated(kAccountPayPath);
    PostOnce(kAccountPayPath, req, std::move(act));
}

void ServerNet::FetchAllWithdrawLimit(Outcome<WithdrawLimitData> act, bool showLoading) {
    FetchTiers(platform::ToJson(BaseRequestBean()), std::move(act), showLoading);
}

void ServerNet::WithdrawLimit(int zhichangleixing, Outcome<WithdrawTiers> act) {
    const auto onTiers = [act = std::move(act), zhichangleixing](bool success, const WithdrawLimitData& tiers) {
        // Any type but coins selects the cash tiers. The chosen list may be null even on success.
        Call(act, success, zhichangleixing == AssetType::kCoins ? tiers.COIN : tiers.CASH);
    };
    FetchTiers(platform::ToJson(GetWithddrawRecordRes{.zichanleixing = zhichangleixing}), onTiers, false);
}

// Tiers keep the order in which their amounts first appear; nothing is sorted by size. Amounts 10
// by a, 20 by b and 10 by c become two tiers: 10 with the methods a and c, then 20 with b. Cost,
// conditions and the other fields come from the first tier of an amount. A null list gives null,
// an empty one a new empty list.
WithdrawTiers ServerNet::SortPayment(const WithdrawTiers& oriList) {
    if (!oriList) return nullptr;
    std::vector<WithdrawLimitInfo> merged;
    for (const WithdrawLimitInfo& tier : *oriList) {
        auto kept = std::ranges::find(merged, tier.total, &WithdrawLimitInfo::total);
        if (kept == merged.end()) {
            // Inserting may move the vector's storage, so the iterator is taken anew from the
            // result.
            kept = merged.insert(kept, tier);
            // Drops whatever methods came with the tier, so that the list is built solely from the
            // merged entries.
            kept->paymentTypes.clear();
        }
        kept->paymentTypes.push_back(tier.zhifufangshi);
    }
    // Only now, since tiers are told apart by the server's amounts.
    if (const CurrencyLocalization* local = TvCurrencyConfig::LocalCurrency()) {
        // Without a local currency this is skipped, and amounts and symbol stay as the server sent
        // them.
        for (WithdrawLimitInfo& tier : merged) {
            tier.total = Exchange::ToDisplay(tier.total, AssetType::kCash);
            tier.symbol = local->symbol;
        }
    }
    return std::make_shared<std::vector<WithdrawLimitInfo>>(std::move(merged));
}

void ServerNet::WithdrawRecord(const GetWithddrawRecordRes& req, Reply<WithdrawRecordResponse> act, bool showLoading) {
    HttpProcess::Get<WithdrawRecordResponse>(kWithdrawPath, req, std::move(act), showLoading);
}

void ServerNet::WithdrawApply(const WithdrawApplyRequest& req, Reply<MsgAckRoot> act) {
    PostOnce(kWithdrawPath, req, std::move(act));
}

void ServerNet::WithdrawFixedApply(const sendDataWithdrawApply& req, Reply<MsgAckRoot> act) {
    PostOnce("/zhanghu/gudingqiafan", req, std::move(act));
}

// Asks with an empty game code, since the list belongs to no single game. A reply with code 0 but
// no data is a success with an empty optional.
void ServerNet::FetchInviteList(Outcome<std::optional<InvitationData>> act) {
    PostOnce<InvitationResponse>(
        kInvitationPath, CreateGameRequestBean(""),
        [act = std::move(act)](const InvitationResponse& reply) { Call(act, reply.code == 0, reply.data); });
}

void ServerNet::BindInviteCode(const std::string& code) {
    if (platform::ThePrefs().GetBool(kInviteBoundKey)) return;
    HttpProcess::Put<MsgAckRoot>(kInvitationPath, InvitationBindRequestBean{code}, [](const MsgAckRoot& reply) {
        // Written only once the server has accepted, so a failed attempt leaves the user free to
        // try again.
        if (reply.code == 0) platform::ThePrefs().SetBool(kInviteBoundKey, true);
    });
}

void ServerNet::StatInviteTask(const std::string& taskId) {
    // The id travels in the path and the body is an empty object. With no callback, the outcome
    // goes unnoticed.
    HttpProcess::Put<MsgAckRoot>("/game/end/" + platform::EscapePathSegment(taskId), Json::Object(), nullptr);
}

void ServerNet::SendGetRecruitInfo(Reply<RecruitDataRes> act) {
    HttpProcess::Get<RecruitDataRes>(kRecruitPath, Json(), std::move(act));
}

void ServerNet::SendGetRecruitDetail(const std::string& game, Reply<RecruitDetailRes> act) {
    const std::string path = platform::Format("{0}/{1}", kRecruitPath, platform::EscapePathSegment(game));
    HttpProcess::Get<RecruitDetailRes>(path, Json(), std::move(act), true);
}

void ServerNet::SendOpen(const RecruitPostReq& req, Reply<MsgAckRoot> act) {
    PostOnce(kRecruitPath, req, std::move(act));
}

// Shares path and format with SendUserEvent; only the content of the batch tells the two apart.
void ServerNet::SendUserInfo(const Send_BI_Data& req, CodeReply act) {
    SendUserEvent(req, std::move(act));
}

void ServerNet::SendUserEvent(const Send_BI_Data& req, CodeReply act) {
    PostForCode("/stat", platform::ToJson(req), std::move(act));
}

void ServerNet::SendStatistics(const Json& req, CodeReply act) {
    // Equal reports are separate events here, as equal payments are in AccountPay.
    HttpProcess::NeverRepeated(kStatisticsPath);
    PostForCode(kStatisticsPath, req, std::move(act));
}

}  // namespace Torvane::SDK

#pragma once

#include <functional>

#include "core/server/GameRecords.h"
#include "core/server/WithdrawTiers.h"
#include "frame/net/HttpProcess.h"
#include "frame/util/Singletion.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK {

// A caller of these includes the records of its own topic.

// "core/server/LoginRecords.h"
struct LoginABResponse;
struct LoginVRXResponse;
struct SendLoginAB;
struct SendLoginVRX;
// "core/server/AccountRecords.h"
struct AccountPayRequest;
struct AccountPayResponse;
struct GetWithddrawRecordRes;
struct WithdrawApplyRequest;
struct WithdrawRecordResponse;
struct sendDataWithdrawApply;
// "core/server/SocialRecords.h"
struct InvitationData;
struct RecruitDataRes;
struct RecruitDetailRes;
struct RecruitPostReq;
// "core/server/StatRecords.h"
struct Send_BI_Data;

/// The game server's client: one operation for each path. A callback may be absent; otherwise it runs once, and without
/// a network before the call returns. A reply whose `code` is not 0 reaches it untouched and changes nothing.
class ServerNet : public Singletion<ServerNet> {
public:
    template <class T>
    using Reply = std::function<void(const T&)>;
    template <class T>
    using Outcome = std::function<void(bool success, const T&)>;
    using CodeReply = std::function<void(int code)>;
    using GameReply = Reply<ExcitationRewardRes>;

    /// Keeps the access token for all later requests.
    static void LoginToVRX(const SendLoginVRX& req, Reply<LoginVRXResponse> act);
    static void LoginToAB(const SendLoginAB& req, Reply<LoginABResponse> act);
    /// An empty list is a failure.
    static void FetchGameConfig(const std::string& bizCodes, Outcome<std::vector<GameConfig>> completeAction);

    static ExcitationRewardReq::PropInfo GetPropInfo();
    static ExcitationRewardReq CreateGameRequestBean(const std::string& gameCode, std::optional<Exts> exts = {});

    /// A cash pre-award arrives converted for display.
    static void BeginGame(const std::string& gameCode, GameReply act, bool showloading);

    /// Ending a game stores the balances of the reply, and converts a first reward in cash for display.
    /// `notification` raises `AccountChange`; the forms without it always do.
    static void DoSettle(const ExcitationRewardReq& req, GameReply act, bool showloading, bool notification);
    static void EndGame(const std::string& gameCode, GameReply act, bool showloading, bool notification);
    static void EndGame(const std::string& gameCode, const Exts& exts, GameReply act, bool showloading,
                        bool notification);
    static void EndGame(const std::string& gameCode, int level, GameReply act, bool showloading);
    static void EndGame(const platform::Json& req, GameReply act, bool showloading);
    static void DoubleReward(const std::string& gameCode, Reply<DoubledRes> act, bool showloading);

    /// Reads the daily limits out of the JSON text of `Adv::extensions`.
    static BoxGameInfo StringToObject(std::string_view s);

    static void AccountPay(const AccountPayRequest& req, Reply<AccountPayResponse> act);
    /// The tier lists arrive merged by `SortPayment`; after a failure all are absent.
    static void FetchAllWithdrawLimit(Outcome<WithdrawLimitData> act, bool showLoading);
    /// The coin tiers for asset type 0, else the cash tiers.
    static void WithdrawLimit(int zhichangleixing, Outcome<WithdrawTiers> act);
    /// Makes one tier of all that have the same amount, and converts it for display.
    static WithdrawTiers SortPayment(const WithdrawTiers& oriList);
    static void WithdrawRecord(const GetWithddrawRecordRes& req, Reply<WithdrawRecordResponse> act, bool showLoading);
    static void WithdrawApply(const WithdrawApplyRequest& req, Reply<MsgAckRoot> act);
    static void WithdrawFixedApply(const sendDataWithdrawApply& req, Reply<MsgAckRoot> act);

    static void FetchInviteList(Outcome<std::optional<InvitationData>> act);
    /// Does nothing once a code has been accepted for this installation.
    static void BindInviteCode(const std::string& code);
    static void StatInviteTask(const std::string& taskId);

    static void SendGetRecruitInfo(Reply<RecruitDataRes> act);
    static void SendGetRecruitDetail(const std::string& game, Reply<RecruitDetailRes> act);
    static void SendOpen(const RecruitPostReq& req, Reply<MsgAckRoot> act);

    static void SendUserInfo(const Send_BI_Data& req, CodeReply act);
    static void SendUserEvent(const Send_BI_Data& req, CodeReply act);
    static void SendStatistics(const platform::Json& req, CodeReply act);

    template <class T>
    static void SendGetRaffleRecord(Reply<T> act, bool showload) {
        HttpProcess::Get<T>("/game/raffle", platform::Json(), std::move(act), showload);
    }

    /// `method` is "post" or "get", in any letter case. Any other sends nothing and never calls back.
    template <class T1, class T2>
    static void VrxRequest(const T1& req, const std::string& api, Reply<T2> act, bool showloading,
                           std::string_view method, int timeout) {
        if (platform::EqualsIgnoreCase(method, "post")) {
            HttpProcess::Post<T2>(api, req, std::move(act), false, showloading, timeout);
        } else if (platform::EqualsIgnoreCase(method, "get")) {
            HttpProcess::Get<T2>(api, req, std::move(act), showloading, timeout);
        }
    }
};

}  // namespace Torvane::SDK

#pragma once

#include "core/server/LoginRecords.h"
#include "core/server/WithdrawTiers.h"

// On the wire `zichanleixing` is the asset type, `tixianleixing` the withdrawal type, `zhifufangshi` the payment
// method and `shoukuanzhanghao` the payee's account, which must reach no log.
namespace Torvane::SDK {

struct AccountPayRequest {
    std::optional<std::string> currency;
    /// The code and the name of the ledger event.
    std::string shijianbianma = "12800";
    std::string shijian = "开发者消耗";
    float total = 0;
    int extra = 0;
    LUMO_FIELDS(currency, shijianbianma, shijian, total, extra)
};

/// The new balance.
struct AccountPayData {
    std::string currency;
    std::string total;
    std::string zichanleixing;
    LUMO_FIELDS(currency, total, zichanleixing)
};

struct AccountPayResponse : MsgAckRoot {
    std::optional<AccountPayData> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

/// The query for all tiers.
struct BaseRequestBean {
    int random = 1;
    LUMO_FIELDS(random)
};

/// The query for the history, or for one list of tiers.
struct GetWithddrawRecordRes {
    int zichanleixing = 0;
    int tixianleixing = 0;
    LUMO_FIELDS(zichanleixing, tixianleixing)
};

struct WithdrawLimitResponse : MsgAckRoot {
    std::optional<WithdrawLimitData> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

struct WithdrawRecordItemData {
    std::string id;
    int zichanleixing = 0;
    std::string zhifufangshi;
    float total = 0;
    /// 0 and 1 under review, 3 paid, any other failed.
    int status = 0;
    /// When it was asked for, in seconds since 1970.
    std::string tixianshijian;
    LUMO_FIELDS(id, zichanleixing, zhifufangshi, total, status, tixianshijian)
};

struct WithdrawRecordData {
    float total = 0;
    std::vector<WithdrawRecordItemData> list;
    /// The balances.
    std::vector<UserAccount> zhanghuyue;
    LUMO_FIELDS(total, list, zhanghuyue)
};

struct WithdrawRecordResponse : MsgAckRoot {
    std::optional<WithdrawRecordData> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

struct WithdrawApplyRequest {
    int zichanleixing = 0;
    float total = 0;
    std::optional<std::string> zhifufangshi;
    std::optional<std::string> shoukuanzhanghao;
    LUMO_FIELDS(zichanleixing, total, zhifufangshi, shoukuanzhanghao)
};

/// A withdrawal of a small-amount, invitation or novice tier.
struct sendDataWithdrawApply {
    std::optional<std::string> shoukuanzhanghao;
    int tixianleixing = 0;
    float total = 0;
    std::optional<std::string> zhifufangshi;
    LUMO_FIELDS(shoukuanzhanghao, tixianleixing, total, zhifufangshi)
};

}  // namespace Torvane::SDK

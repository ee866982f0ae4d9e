#pragma once

#include <functional>
#include <memory>

#include "platform/json/Record.h"

// Cashing out, as TvSDK shows it to a host.
namespace Torvane::SDK {

/// The withdrawal types that the cash-out window opens for.
namespace TvEnum {
inline constexpr int WITHDRAW_CASH = 0;
inline constexpr int WITHDRAW_COIN = 1;
inline constexpr int WITHDRAW_ONCE = 2;
inline constexpr int WITHDRAW_REPEAT = 3;
inline constexpr int WITHDRAW_LUCKY_SPIN = 4;
}  // namespace TvEnum

/// Hears how an application made in the cash-out window goes.
class RequestDelegate {
public:
    virtual ~RequestDelegate() = default;

    virtual void OnBegin() = 0;
    virtual void OnSuccess() = 0;
    virtual void OnFailed(const std::string& errMsg) = 0;
};

using RequestDelegatePtr = std::shared_ptr<RequestDelegate>;

/// One withdrawal of the history, under the server's field names.
struct TvTXRecordData {
    std::string id;
    /// The asset type.
    int zichanleixing = 0;
    /// The payment method.
    std::string zhifufangshi;
    float total = 0;
    int status = 0;
    /// When it was asked for.
    std::string tixianshijian;
    LUMO_FIELDS(id, zichanleixing, zhifufangshi, total, status, tixianshijian)
};

struct TvTXData {};

using TvFetchMicroTXHistoryComplete =
    std::function<void(bool success, float total, const std::vector<TvTXRecordData>& recordDatas)>;

}  // namespace Torvane::SDK

#pragma once

#include <functional>
#include <memory>

#include "core/server/AccountRecords.h"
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

/// The host sees the server's history rows as they came.
using TvTXRecordData = WithdrawRecordItemData;

struct TvTXData {};

using TvFetchMicroTXHistoryComplete =
    std::function<void(bool success, float total, const std::vector<TvTXRecordData>& recordDatas)>;

}  // namespace Torvane::SDK

#pragma once

#include <string>

#include "platform/json/Record.h"

namespace Torvane::SDK {

/// The envelope of every answer. A reply record derives from it and adds `LUMO_DERIVED_FIELDS(MsgAckRoot, data)`.
struct MsgAckRoot {
    static constexpr int kSuccess = 0;
    /// No network, a failed transfer, or an answer that cannot be read.
    static constexpr int kFailed = -1;
    /// The answer said success, but does not fit the reply record.
    static constexpr int kUnmappable = -2;

    int code = kSuccess;
    /// Never holds the access token or a payout account, so it may be logged and tracked.
    std::string msg;
    LUMO_FIELDS(code, msg)
};

}  // namespace Torvane::SDK

#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "platform/json/Record.h"

namespace Torvane::SDK {

struct CFPath {
    static constexpr std::string_view GEPath = "Common/Config/GameErrorCode";
    static constexpr std::tuple kPublicConstants{GEPath};
};

struct ErrorCodeConfig {
    int code = 0;
    std::string message;
    LUMO_FIELDS(code, message)
};

/// What to tell the player about an error code.
class CodeErrorTips {
public:
    /// Empty for a code without a tip.
    static std::string GetTips(int code);
    /// Loads the table afresh. Throws when it lists a code twice.
    static void Add();
};

}  // namespace Torvane::SDK

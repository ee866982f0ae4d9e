#pragma once

#include "platform/json/Json.h"

namespace sandbox {

/// `document` with `value` at a path such as "data.adv.rewards.0.total". Missing members are added; an index past an
/// array's end appends.
platform::Json WithValueAt(platform::Json document, std::string_view dottedPath, platform::Json value);

}  // namespace sandbox

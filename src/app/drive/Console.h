#pragma once

#include <string_view>

#include "platform/json/Json.h"

namespace app {

class Driver;

/// Carries out one line of the driver's protocol (docs/driver.md) and gives its answer. Never throws.
platform::Json Execute(Driver& driver, std::string_view line);

}  // namespace app

/*
 * Folds the spellings of the slot task into one id; other ids pass through unchanged.
 */
#include "cashout/tasks/common/TaskIds.h"

#include "platform/text/Strings.h"

namespace Torvane::SDK {

std::string TaskIds::Normalize(const std::string& id) {
    return platform::Contains("slots", platform::ToLower(id)) ? Slots_ID : id;
}

}  // namespace Torvane::SDK

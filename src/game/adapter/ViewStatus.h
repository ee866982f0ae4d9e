#pragma once

#include <functional>

namespace SDKWrapper {

/// What a reward view or reward game tells whoever opened it.
enum class ViewStatus { showSuccess, showFailed, settleComplete, destroy, giveUp };

/// May be empty wherever one is taken.
using OnStatusChanged = std::function<void(ViewStatus)>;

}  // namespace SDKWrapper

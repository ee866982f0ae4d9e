#pragma once

#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

/// Passes on only the closings that are the screen's own, and takes the banner down with them. The result dialog
/// reports its closing through the same wrapper, and the opener does not hear of that.
DelegatePtr WrapOpener(const DelegatePtr& opener);

}  // namespace Torvane::SDK

#pragma once

#include <string>

#include "platform/base/Signal.h"

namespace Torvane::SDK {

/// From now on `step` hears the task id of every finished reward game and of every share. Each call adds a listener.
void RegisterTaskFeeds(const platform::Handler<const std::string&>& step);

/// The button of the "Share" task. A success raises `ShareSuccess`, which counts in both programs.
void ShareInvitation();

}  // namespace Torvane::SDK

#pragma once

#include <functional>
#include <string>

#include "platform/draw/Sprite.h"

namespace Torvane::SDK {

/// Gets the picture, or null and what went wrong.
using PictureDone = std::function<void(platform::SpritePtr picture, const std::string& error)>;

/// Answers in a later frame, within 10 s. The address comes from outside, so only http and https are followed.
void DownloadPicture(const std::string& url, PictureDone done);

}  // namespace Torvane::SDK

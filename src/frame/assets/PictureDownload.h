#pragma once

#include <functional>
#include <string>

#include "platform/draw/Sprite.h"

namespace Torvane::SDK {

/// Gets the picture, or null and what went wrong.
using PictureDone = std::function<void(platform::SpritePtr picture, const std::string& error)>;

/// Decodes PNG or JPEG bytes, null when they are no picture. Without a window it answers at once; with one, the
/// painter's threads decode the picture and make it ready to draw, and it answers in the first frame after that.
void DecodePicture(std::string name, std::string bytes, std::function<void(platform::SpritePtr)> done);

/// Answers in a later frame, within 10 s. The address comes from outside, so only http and https are followed.
void DownloadPicture(const std::string& url, PictureDone done);

}  // namespace Torvane::SDK

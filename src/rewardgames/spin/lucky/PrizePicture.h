#pragma once

#include <string>

#include "frame/assets/Assets.h"

namespace Torvane::SDK {

/// A prize's picture from the server. A gift box stands in while it is on its way, and for good if it fails.
class PrizePicture final : public platform::Component {
public:
    /// `arrived` runs once the picture has come or failed, unless another has been asked for since. The node has the
    /// picture's own size by then, and the callee fits it into its place.
    void Load(const std::string& url, std::function<void(platform::Node&)> arrived);

private:
    void Put(platform::SpritePtr picture, platform::Vec2 size);

    int m_requests = 0;
};

}  // namespace Torvane::SDK

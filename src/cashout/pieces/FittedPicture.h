#pragma once

#include "frame/assets/Assets.h"
#include "platform/graphics/Image.h"

namespace Torvane::SDK {

/// An image that keeps its width and takes the shape of each picture that it is given.
class FittedPicture final : public platform::Component {
public:
    static FittedPicture* On(platform::Node* image) { return image->GetOrAdd<FittedPicture>(); }

    const platform::SpritePtr& Shown() const;
    /// Null leaves the picture as it is. Either way, one that is still on its way is no longer wanted.
    void Show(const platform::SpritePtr& picture);
    /// Shows the picture when it arrives, if it does. `arrived` runs only while the image is there.
    void Load(const std::string& address, SpriteCallback arrived = {});

private:
    std::string m_awaited;
};

}  // namespace Torvane::SDK

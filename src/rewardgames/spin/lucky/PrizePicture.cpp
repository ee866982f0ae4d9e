#include "rewardgames/spin/lucky/PrizePicture.h"

#include "platform/graphics/Image.h"

namespace Torvane::SDK {

using namespace platform;

constexpr char kStandIn[] = "Kit/Gift";
constexpr Vec2 kStandInSize{112, 112};

void PrizePicture::Load(const std::string& url, std::function<void(Node&)> arrived) {
    Put(Assets::Load<Sprite>(kStandIn), kStandInSize);
    const auto onLoaded = [this, request = ++m_requests, arrived = std::move(arrived)](const SpritePtr& picture) {
        // If two loads are started, they carry 1 and 2; the reply to 1 finds m_requests at 2 and
        // is ignored.
        if (request != m_requests) return;
        if (picture) Put(picture, picture->Size());
        arrived(*GetNode());
    };
    Assets::LoadFromWWW(url, Bind(onLoaded));
}

void PrizePicture::Put(SpritePtr picture, Vec2 size) {
    GetNode()->Get<Image>()->SetSprite(std::move(picture));
    GetNode()->SetSize(size);
    // Undoes the scale that an earlier picture's callback may have left on the node.
    GetNode()->SetScale(1);
}

}  // namespace Torvane::SDK

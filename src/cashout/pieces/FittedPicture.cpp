/*
 * Fits a picture to its node's width and ignores a download once a later Show or Load has replaced
 * it.
 */
#include "cashout/pieces/FittedPicture.h"

#include "frame/assets/WebImageManager.h"

namespace Torvane::SDK {

using namespace platform;

const SpritePtr& FittedPicture::Shown() const {
    return GetNode()->Get<Image>()->GetSprite();
}

void FittedPicture::Show(const SpritePtr& picture) {
    m_awaited.clear();
    if (!picture) return;
    GetNode()->Get<Image>()->SetSprite(picture);
    const float width = GetNode()->Size().x;
    // At a width of 300, a 200 by 100 picture gets a height of 150.
    GetNode()->SetSize({width, width * picture->Size().y / picture->Size().x});
}

void FittedPicture::Load(const std::string& address, SpriteCallback arrived) {
    m_awaited = address;
    const auto onPicture = Bind([this, address, arrived = std::move(arrived)](const SpritePtr& picture) {
        // A failed or outdated picture is dropped without running arrived.
        if (!picture || address != m_awaited) return;
        Show(picture);
        Call(arrived, picture);
    });
    if (WebImageManager* pictures = WebImageManager::Instance()) pictures->LoadImage(address, onPicture, GetNode());
}

}  // namespace Torvane::SDK

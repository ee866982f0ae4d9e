#pragma once

#include <memory>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Sprite.h"

namespace platform {

/// A cover with holes: it is clear wherever a mask, stretched over it, is opaque.
class MaskedPicture {
public:
    /// A null cover is plain white. `shownWidth` is in output pixels.
    MaskedPicture(const SpritePtr& cover, std::shared_ptr<const Bitmap> mask, float shownWidth);

    /// Works in only the part of the mask that has changed since the last call.
    const SpritePtr& Current();

private:
    void Combine(const PixelRect& area);

    std::shared_ptr<const Bitmap> m_mask;
    std::uint32_t m_maskVersion;
    Bitmap m_cover;
    std::shared_ptr<Bitmap> m_combined;
    SpritePtr m_sprite;
    std::shared_ptr<const bool> m_claim;
};

}  // namespace platform

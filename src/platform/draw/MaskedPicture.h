#pragma once

#include <memory>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Sprite.h"

namespace platform {

/// A cover with holes: it is clear wherever a mask, stretched over it, is opaque.
class MaskedPicture {
public:
    /// A null cover is plain white. `shownWidth` is in output pixels. With a window, a baked cover that was not made
    /// ahead is made on the window's preparing threads.
    MaskedPicture(const SpritePtr& cover, std::shared_ptr<const Bitmap> mask, float shownWidth);

    /// While the cover is being made, the cover whole if the window has it and nothing is scratched yet, and otherwise
    /// null, which an image draws plain, so that what lies under the cover stays hidden. Works in only the part of the
    /// mask that has changed since the last call.
    const SpritePtr& Current();

private:
    /// Tells whether the cover is there, taking it if it has just been made.
    bool TakeCover();
    const SpritePtr& WhileMade() const;
    void Combine(const PixelRect& area);

    std::shared_ptr<const Bitmap> m_mask;
    SpritePtr m_source;
    float m_shownWidth;
    std::uint32_t m_maskVersion = 0;
    Bitmap m_cover;
    std::shared_ptr<Bitmap> m_combined;
    SpritePtr m_sprite;
    std::shared_ptr<const bool> m_claim;
};

}  // namespace platform

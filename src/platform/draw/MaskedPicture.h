#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Sprite.h"

namespace platform {

/// The covers made of pictures, for the next cards that show them: a card is opened again and again, so each picture
/// is decoded once and made once at each size it is shown at, no larger than it is drawn. What is on show of a cover
/// is handed from card to card, so that the window updates a texture it has rather than making another.
class MadeCovers {
public:
    /// A cover at the size it is shown, and what is on show of it. Two cards on show at once never share one.
    struct Shown {
        /// Shared by every card that shows the picture at that size; never changed.
        std::shared_ptr<const Bitmap> cover;
        std::shared_ptr<Bitmap> combined;
        SpritePtr sprite;
        /// The combined pixels are the cover's but where they were marked changed since this version.
        std::uint32_t wholeAt = 0;
        std::uint64_t lastUse = 0;
    };

    /// The cover whole, to be shown by one card until it lets go; null while the window is still making it. Without a
    /// window, or for a picture in memory, it is made at once. `shownWidth` is in output pixels.
    std::shared_ptr<Shown> Take(const SpritePtr& picture, float shownWidth);

private:
    struct Made {
        std::weak_ptr<const Sprite> picture;
        /// By the width it was asked for, in whole output pixels.
        std::map<int, std::shared_ptr<const Bitmap>> covers;
        std::uint64_t lastUse = 0;
    };

    std::shared_ptr<Shown> ShownOf(const std::shared_ptr<const Bitmap>& cover);
    void KeepFew();

    std::map<const Sprite*, Made> m_made;
    std::vector<std::shared_ptr<Shown>> m_shown;
    std::uint64_t m_uses = 0;
};

/// A cover with holes: it is clear wherever a mask, stretched over it, is opaque.
class MaskedPicture {
public:
    /// A null cover is plain white. `shownWidth` is in output pixels. With a window, a baked cover that was not made
    /// ahead is made on the window's preparing threads.
    MaskedPicture(MadeCovers& covers, const SpritePtr& cover, std::shared_ptr<const Bitmap> mask, float shownWidth);

    /// While the cover is being made, the cover whole if the window has it and nothing is scratched yet, and otherwise
    /// null, which an image draws plain, so that what lies under the cover stays hidden. Works in only the part of the
    /// mask that has changed since the last call.
    const SpritePtr& Current();

private:
    /// Tells whether the cover is there, taking it if it has just been made.
    bool TakeCover();
    const SpritePtr& WhileMade() const;
    void Combine(const PixelRect& area);

    MadeCovers& m_covers;
    std::shared_ptr<const Bitmap> m_mask;
    SpritePtr m_source;
    float m_shownWidth;
    std::uint32_t m_maskVersion = 0;
    std::shared_ptr<MadeCovers::Shown> m_shown;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Sprite.h"

namespace Torvane::SDK {

/// A plane of bytes, top row first: how strongly a brush rubs, or how far a cover is rubbed away.
struct Coverage {
    /// Rows are blended in whole blocks of this many bytes, so each is followed by one block of padding.
    static constexpr int kBlock = 16;

    Coverage() = default;
    Coverage(int width, int height) : width(width), height(height), values(std::size_t(width + kBlock) * height) {}

    /// The opacity of a picture, stretched to that size.
    static Coverage Of(const platform::Bitmap& picture, int width, int height);
    /// The same for a picture, worked out once for each size, so that a card opened again decodes nothing.
    static const Coverage& Of(const platform::SpritePtr& picture, int width, int height);

    std::uint8_t* Row(int y) { return values.data() + std::size_t(y) * (width + kBlock); }
    const std::uint8_t* Row(int y) const { return values.data() + std::size_t(y) * (width + kBlock); }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// How far each pixel of a cover is rubbed away. Stamps go into a compact plane; `Flush` carries only what they
/// touched over to the bitmap on show and to the erased share, so no frame ever walks the whole mask. A card opened
/// again takes the memory of a mask that is gone, whose pages are in use already, rather than new pages.
class ScratchMask {
public:
    enum class Blend { Add, Subtract };

    ScratchMask(int width, int height);
    ~ScratchMask();
    ScratchMask(const ScratchMask&) = delete;
    ScratchMask& operator=(const ScratchMask&) = delete;

    /// From now on the share is taken over the pixels at which `cover` is more opaque than `cutOff` (0 to 1).
    void CountOnlyOpaque(const platform::SpritePtr& cover, float cutOff);

    /// `centre` is in the mask's pixels from its top left.
    void Stamp(const Coverage& brush, platform::Vec2 centre, Blend blend);
    void Flush();
    void Fill(bool erased);

    /// The mean over the counted pixels as of the last flush, 0 to 1.
    float ErasedShare() const;
    /// Opaque where the cover is gone.
    std::shared_ptr<const platform::Bitmap> GetBitmap() const { return m_bitmap; }

private:
    template <bool kEveryPixelCounts>
    int CarryOver(int y, int left, int right);

    Coverage m_erased;
    /// 1 for a pixel that counts towards the share, else 0; empty while every pixel counts.
    Coverage m_counted;
    std::shared_ptr<platform::Bitmap> m_bitmap;
    platform::PixelRect m_touched;
    std::int64_t m_countedPixels;
    std::int64_t m_erasedSum = 0;
    /// Set while every pixel is that far rubbed away, as it is at first.
    std::optional<std::uint8_t> m_filledWith = 0;
};

}  // namespace Torvane::SDK

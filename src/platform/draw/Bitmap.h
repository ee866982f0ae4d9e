#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace platform {

/// One pixel, not premultiplied.
struct alignas(4) Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels outside 0 to 1, as an overshooting tween makes them, are clamped.
    static Rgba From(Color color);

    Rgba Greyed() const;
    bool operator==(const Rgba&) const = default;
};

/// Whole pixels from the top left; `right` and `bottom` are the first ones outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, top row first. Whoever changes one that is on show calls MarkChanged.
class Bitmap {
public:
    static constexpr int kMaxDecodedSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {});
    /// White pixels that differ only in their alpha, as glyphs do, kept in a byte each. It is read through InkAt or
    /// Widened, never At or Pixels; GrowDown and the changes work as for any bitmap.
    static Bitmap WhiteInk(int width, int height);

    /// Reads PNG or JPEG. Gives nothing for anything else, and for a picture beyond kMaxDecodedSide.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// Starts loading the pictures' library on a thread of its own; the first decoding or encoding waits for it.
    static void LoadCodecsAhead();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    PixelRect Bounds() const { return {0, 0, m_width, m_height}; }

    Rgba& At(int x, int y) {
        assert(!m_isWhiteInk);
        return m_pixels[y * m_width + x];
    }
    const Rgba& At(int x, int y) const {
        assert(!m_isWhiteInk);
        return m_pixels[y * m_width + x];
    }
    std::span<Rgba> Pixels() {
        assert(!m_isWhiteInk);
        return m_pixels;
    }
    std::span<const Rgba> Pixels() const {
        assert(!m_isWhiteInk);
        return m_pixels;
    }

    bool IsWhiteInk() const { return m_isWhiteInk; }
    /// The alpha of a white ink bitmap's pixel.
    std::uint8_t& InkAt(int x, int y) { return m_ink[y * m_width + x]; }
    std::uint8_t InkAt(int x, int y) const { return m_ink[y * m_width + x]; }
    /// The pixels within `area`, which must lie within the bitmap, in four channels whatever it keeps.
    Bitmap Widened(const PixelRect& area) const;

    /// Also marks everything as changed.
    void Fill(Rgba value);
    /// Adds rows of `fill` below the last up to `height`, leaving every pixel where it was; it takes no more memory
    /// than the pixels need. Whoever draws the bitmap sees that its size has changed; the new rows are not marked.
    void GrowDown(int height, Rgba fill);

    void MarkChanged(PixelRect area);
    std::uint32_t Version() const { return m_version; }
    /// Covers at least what was marked since Version() was `version`.
    PixelRect ChangedSince(std::uint32_t version) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgba> m_pixels;
    /// In place of the pixels for white ink.
    std::vector<std::uint8_t> m_ink;
    bool m_isWhiteInk = false;
    std::uint32_t m_version = 0;
    std::array<PixelRect, 32> m_recentChanges{};
};

}  // namespace platform

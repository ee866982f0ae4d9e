#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"

namespace platform {

class Bitmap;
class Sprite;

using SpritePtr = std::shared_ptr<const Sprite>;

/// The edges of a nine-sliced picture that do not stretch, in design pixels.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Border&) const = default;
};

/// A picture that can be drawn: a baked one, which stays on disk until its pixels are needed, or one in memory.
class Sprite {
public:
    /// `folder` holds "<path>.png" and "<path>.meta". Null when they are missing or the path leads out of the folder.
    /// A meta file that ends in "spread" tells that the picture's edges were spread as it was baked.
    static SpritePtr FromBaked(const std::filesystem::path& folder, std::string_view path);
    /// From PNG or JPEG bytes, one design pixel to a pixel. Null when they are no picture.
    static SpritePtr FromEncoded(std::string name, std::string_view bytes);
    /// One design pixel to a pixel.
    static SpritePtr FromBitmap(std::string name, Bitmap bitmap);
    /// Shows every later change that is marked on the bitmap. It is never drawn from a reduced copy.
    static SpritePtr FromLiveBitmap(std::string name, std::shared_ptr<const Bitmap> bitmap);
    /// The same, for a bitmap that may grow: it is drawn with texture coordinates in its pixels, so that those handed
    /// out before it grew stay valid. Its Size() stays the one it was made with.
    static SpritePtr FromGrowingBitmap(std::string name, std::shared_ptr<const Bitmap> bitmap);

    /// The resource path of a baked picture.
    const std::string& Name() const { return m_name; }
    /// In design pixels.
    Vec2 Size() const { return m_size; }
    const Border& GetBorder() const { return m_border; }
    bool IsSliced() const { return m_border != Border{}; }

    /// Never null or empty: an unreadable file gives one clear pixel. A baked picture is decoded on every call.
    std::shared_ptr<const Bitmap> LoadPixels() const;
    /// The same, for whoever changes them: a baked picture is decoded straight into the copy.
    Bitmap CopyPixels() const;
    /// Its pixels are at hand, not in a file.
    bool IsInMemory() const { return m_bitmap != nullptr; }
    /// Null unless the sprite was made from a live bitmap.
    const Bitmap* LiveBitmap() const { return m_isLive ? m_bitmap.get() : nullptr; }
    /// Takes texture coordinates as they are drawn to those of its pixels as they are now, from 0 to 1.
    Vec2 UvScale() const;
    /// Its file holds the picture with the colours of its edges carried into the clear pixels beside them.
    bool HasSpreadEdges() const { return m_hasSpreadEdges; }

private:
    Sprite() = default;
    static SpritePtr InMemory(std::string name, std::shared_ptr<const Bitmap> bitmap, bool isLive,
                              bool hasPixelUv = false);

    std::string m_name;
    Vec2 m_size{};
    Border m_border;
    std::filesystem::path m_file;
    std::shared_ptr<const Bitmap> m_bitmap;
    bool m_isLive = false;
    bool m_hasPixelUv = false;
    bool m_hasSpreadEdges = false;
};

}  // namespace platform

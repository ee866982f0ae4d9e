/*
 * Makes sprites from baked files or from bitmaps in memory, and hands out their pixels. A baked
 * sprite reads only its meta file at first and decodes its picture whenever pixels are asked for,
 * while the others all pass through InMemory and share a bitmap. Failure to make a sprite gives
 * null.
 */
#include "platform/draw/Sprite.h"

#include <fstream>
#include <sstream>

#include "platform/draw/Bitmap.h"

namespace platform {
namespace {

/// Ends the meta file of a picture that was baked with its edges spread.
constexpr std::string_view kSpreadEdges = "spread";

}  // namespace

SpritePtr Sprite::FromBaked(const std::filesystem::path& folder, std::string_view path) {
    // Some paths are put together from what the server sends.
    if (path.starts_with('/') || path.find("..") != std::string_view::npos) return nullptr;

    const std::string stem = (folder / path).string();
    Sprite sprite;
    Border& border = sprite.m_border;
    std::ifstream meta(stem + ".meta");
    // A missing file or any unreadable number among the six fails the stream, which the next line
    // turns into null.
    meta >> sprite.m_size.x >> sprite.m_size.y >> border.left >> border.top >> border.right >> border.bottom;
    if (!meta || sprite.m_size.x <= 0 || sprite.m_size.y <= 0) return nullptr;
    std::string baking;
    // The word is optional: by now the numbers have been checked, so its absence only leaves the
    // flag false.
    sprite.m_hasSpreadEdges = meta >> baking && baking == kSpreadEdges;

    sprite.m_name = path;
    sprite.m_file = stem + ".png";
    return std::make_shared<Sprite>(std::move(sprite));
}

SpritePtr Sprite::FromEncoded(std::string name, std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromBitmap(std::move(name), std::move(*bitmap)) : nullptr;
}

SpritePtr Sprite::FromBitmap(std::string name, Bitmap bitmap) {
    return InMemory(std::move(name), std::make_shared<Bitmap>(std::move(bitmap)), false);
}

SpritePtr Sprite::FromLiveBitmap(std::string name, std::shared_ptr<const Bitmap> bitmap) {
    return InMemory(std::move(name), std::move(bitmap), true);
}

SpritePtr Sprite::FromGrowingBitmap(std::string name, std::shared_ptr<const Bitmap> bitmap) {
    return InMemory(std::move(name), std::move(bitmap), true, true);
}

Vec2 Sprite::UvScale() const {
    if (!m_hasPixelUv) return Vec2(1);
    return 1.f / Vec2(m_bitmap->Width(), m_bitmap->Height());
}

SpritePtr Sprite::InMemory(std::string name, std::shared_ptr<const Bitmap> bitmap, bool isLive, bool hasPixelUv) {
    if (!bitmap || bitmap->Bounds().IsEmpty()) return nullptr;
    Sprite sprite;
    sprite.m_name = std::move(name);
    // Has to come before the pointer is moved away. The size stays as it is here even if a growing
    // bitmap gets larger.
    sprite.m_size = Vec2(bitmap->Width(), bitmap->Height());
    sprite.m_bitmap = std::move(bitmap);
    sprite.m_isLive = isLive;
    sprite.m_hasPixelUv = hasPixelUv;
    return std::make_shared<Sprite>(std::move(sprite));
}

// Shares the sprite's own bitmap where it can; white ink and baked pictures give a new one on each
// call.
std::shared_ptr<const Bitmap> Sprite::LoadPixels() const {
    if (m_bitmap && !m_bitmap->IsWhiteInk()) return m_bitmap;
    return std::make_shared<Bitmap>(CopyPixels());
}

Bitmap Sprite::CopyPixels() const {
    if (m_bitmap) return m_bitmap->IsWhiteInk() ? m_bitmap->Widened(m_bitmap->Bounds()) : *m_bitmap;
    std::ostringstream bytes;
    bytes << std::ifstream(m_file, std::ios::binary).rdbuf();
    // A picture that cannot be read or decoded becomes a single pixel, so callers always get a
    // bitmap that is not empty.
    return Bitmap::Decode(bytes.view()).value_or(Bitmap(1, 1));
}

}  // namespace platform

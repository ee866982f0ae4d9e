#include "platform/draw/Bitmap.h"

#include <SDL_image.h>
#include <algorithm>
#include <stdexcept>

#include "platform/draw/SdlHandles.h"

namespace platform {
namespace {

constexpr std::size_t kMaxEncodedBytes = 32 << 20;

/// Not a number counts as 0.
std::uint8_t ToByte(float channel) {
    if (channel >= 1) return 255;
    return channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
}

/// Bytes past the end count as 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    }
    return value;
}

bool IsAllowedSize(std::uint32_t width, std::uint32_t height) {
    return std::min(width, height) > 0 && std::max(width, height) <= Bitmap::kMaxDecodedSide;
}

// Sizes are read from the header before decoding: a few bytes can announce gigabytes of pixels.
bool IsAllowedPng(std::string_view bytes) {
    constexpr std::string_view kStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    return bytes.starts_with(kStart) && IsAllowedSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsAllowedJpeg(std::string_view bytes) {
    constexpr std::uint32_t kPadding = 0xFFFF, kFirstFrame = 0xFFC0, kLastFrame = 0xFFC2;
    if (!bytes.starts_with("\xFF\xD8")) return false;
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        if (marker >= kFirstFrame && marker <= kLastFrame) {
            return IsAllowedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        at += marker == kPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Rgba Rgba::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Rgba Rgba::Greyed() const {
    const auto luma = static_cast<std::uint8_t>((77 * r + 150 * g + 29 * b) >> 8);
    return {luma, luma, luma, a};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Bitmap::Bitmap(int width, int height, Rgba fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(std::size_t(m_width) * m_height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.size() > kMaxEncodedBytes || !(IsAllowedPng(bytes) || IsAllowedJpeg(bytes))) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Bitmap bitmap = ToBitmap(SurfacePtr(IMG_Load_RW(stream, /*freesrc=*/1)));
    if (bitmap.Bounds().IsEmpty()) return std::nullopt;
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(m_pixels.data()), m_width, m_height,
                                                                32, m_width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32));
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, /*freedst=*/0) != 0) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
    }
    return png;
}

void Bitmap::Fill(Rgba value) {
    std::ranges::fill(m_pixels, value);
    MarkChanged(Bounds());
}

void Bitmap::MarkChanged(PixelRect area) {
    m_recentChanges[m_version++ % m_recentChanges.size()] = area.Intersection(Bounds());
}

PixelRect Bitmap::ChangedSince(std::uint32_t version) const {
    if (m_version - version > m_recentChanges.size()) return Bounds();
    PixelRect changed;
    for (; version != m_version; ++version) changed = changed.Union(m_recentChanges[version % m_recentChanges.size()]);
    return changed;
}

}  // namespace platform

/*
 * Holds pixels in memory, reads and writes them as picture files, and keeps track of which areas
 * changed. Decoding first checks the size announced in the file's header, then waits for the codec
 * library, which is opened at run time and looked up once. A bitmap keeps either four channels or,
 * as white ink, one alpha byte per pixel, in two separate vectors. Each marked change raises a
 * version number, so a reader that remembers the version it last saw can ask for the area changed
 * since.
 */
#include "platform/draw/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/base/SharedLibrary.h"
#include "platform/draw/SdlHandles.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr std::size_t kMaxEncodedBytes = 32 << 20;

/// Not a number counts as 0.
std::uint8_t ToByte(float channel) {
    if (channel >= 1) return 255;
    // Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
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
    // The length is given because the literal contains zero bytes, at which it would otherwise
    // end. The width follows directly at 16 and the height at 20.
    constexpr std::string_view kStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    return bytes.starts_with(kStart) && IsAllowedSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Walks the segments from marker to marker until a frame header tells the size. Past the end
// BigEndian gives 0, which is no marker, so a file cut short ends the loop and is refused.
bool IsAllowedJpeg(std::string_view bytes) {
    constexpr std::uint32_t kPadding = 0xFFFF, kFirstFrame = 0xFFC0, kLastFrame = 0xFFC2;
    if (!bytes.starts_with("\xFF\xD8")) return false;
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        if (marker >= kFirstFrame && marker <= kLastFrame) {
            // Behind the marker come two bytes of length and one of precision, then the height,
            // and only then the width.
            return IsAllowedSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        // A segment's length counts its own two bytes but not the marker: a length of 16 puts the
        // next marker 18 bytes on. A fill byte is stepped over alone, so `at` moves forward in
        // every round.
        at += marker == kPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

constexpr const char* kCodecsFile = "libSDL2_image-2.0.so.0";

/// The pictures' library brings decoders for half a dozen formats with it, though pictures are only ever PNG or JPEG.
struct Codecs {
    decltype(&IMG_Load_RW) load = nullptr;
    decltype(&IMG_SavePNG_RW) savePng = nullptr;
    /// Why the calls are missing.
    std::string failure;
};

// Blocks until the library is open or has failed to. Either both calls are set or neither is, in
// which case `failure` says why; a caller need only test the call it uses.
Codecs FindCodecs() {
    const SharedLibrary& library = SharedLibrary::Open(kCodecsFile).get();
    Codecs codecs{.load = reinterpret_cast<decltype(&IMG_Load_RW)>(library.Find("IMG_Load_RW")),
                  .savePng = reinterpret_cast<decltype(&IMG_SavePNG_RW)>(library.Find("IMG_SavePNG_RW"))};
    if (codecs.load && codecs.savePng) return codecs;
    codecs.failure = library.handle ? fmt::format("{} lacks a call that the game makes", kCodecsFile) : library.failure;
    Log::Error(fmt::format("There is no pictures' library ({}); no picture can be shown.", codecs.failure));
    return {.failure = codecs.failure};
}

/// Found once, by whichever thread decodes first.
const Codecs& TheCodecs() {
    // The language lets one thread run this while others wait for it. A failure is kept too, so
    // the search is not repeated.
    static const Codecs codecs = FindCodecs();
    return codecs;
}

// The write callback of a stream whose user data is a string. Returning `count` tells SDL that
// everything was taken.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Rgba Rgba::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Rgba Rgba::Greyed() const {
    // The weights add up to 256, so the shift brings white back to exactly 255.
    const auto luma = static_cast<std::uint8_t>((77 * r + 150 * g + 29 * b) >> 8);
    return {luma, luma, luma, a};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    // Rectangles that do not meet give right <= left or bottom <= top, which IsEmpty recognises;
    // Width and Height may then be negative.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle must not take part: {} joined with {10, 10, 20, 20} would otherwise reach
    // to the top left corner.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Bitmap::Bitmap(int width, int height, Rgba fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(std::size_t(m_width) * m_height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The cheap checks come first, so refused bytes neither wait for the library nor reach a
    // decoder. The byte limit also keeps the size within the int that SDL takes.
    if (bytes.size() > kMaxEncodedBytes || !(IsAllowedPng(bytes) || IsAllowedJpeg(bytes))) return std::nullopt;
    const Codecs& codecs = TheCodecs();
    if (!codecs.load) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The decoder closes the stream itself, whether it succeeds or not.
    Bitmap bitmap = ToBitmap(SurfacePtr(codecs.load(stream, /*freesrc=*/1)));
    if (bitmap.Bounds().IsEmpty()) return std::nullopt;
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    const Codecs& codecs = TheCodecs();
    if (!codecs.savePng) throw std::runtime_error("cannot encode a PNG: " + codecs.failure);
    // The surface borrows this bitmap's pixels instead of copying them, so it must not outlive the
    // call. The cast is only there because SDL takes no const pointer.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(m_pixels.data()), m_width, m_height,
                                                                32, m_width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32));
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    // The stream lives on the stack and SDL must not free it, hence freedst = 0.
    if (!surface || codecs.savePng(surface.get(), &stream, /*freedst=*/0) != 0) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
    }
    return png;
}

void Bitmap::LoadCodecsAhead() {
    // The result can be dropped: FindCodecs asks for the same file later and shares this opening.
    SharedLibrary::Open(kCodecsFile);
}

void Bitmap::Fill(Rgba value) {
    std::ranges::fill(m_pixels, value);
    MarkChanged(Bounds());
}

Bitmap Bitmap::WhiteInk(int width, int height) {
    // Starts from an empty bitmap so that no four-channel pixels are allocated; the ink starts at
    // 0, fully transparent.
    Bitmap ink;
    ink.m_width = width;
    ink.m_height = height;
    ink.m_ink.resize(std::size_t(width) * height);
    ink.m_isWhiteInk = true;
    return ink;
}

Bitmap Bitmap::Widened(const PixelRect& area) const {
    Bitmap wide(area.Width(), area.Height());
    for (int y = 0; y < wide.Height(); ++y) {
        for (int x = 0; x < wide.Width(); ++x) {
            const int from = (area.top + y) * m_width + area.left + x;
            wide.At(x, y) = m_isWhiteInk ? Rgba{255, 255, 255, m_ink[from]} : m_pixels[from];
        }
    }
    return wide;
}

namespace {

/// To `count` pixels, taking no more memory than those need.
template <class Pixel>
void GrowRows(std::vector<Pixel>& pixels, std::size_t count, Pixel fill) {
    std::vector<Pixel> grown;
    // Reserving the exact count first matters, as a vector that grows by itself may take more than
    // it was asked for.
    grown.reserve(count);
    grown.insert(grown.end(), pixels.begin(), pixels.end());
    grown.resize(count, fill);
    pixels = std::move(grown);
}

}  // namespace

void Bitmap::GrowDown(int height, Rgba fill) {
    if (height <= m_height) return;
    // The width stays the same, so a pixel's index, y * width + x, does too, and new rows simply
    // go at the end.
    const std::size_t count = std::size_t(m_width) * height;
    m_isWhiteInk ? GrowRows(m_ink, count, fill.a) : GrowRows(m_pixels, count, fill);
    m_height = height;
}

void Bitmap::MarkChanged(PixelRect area) {
    // A ring of the last 32 areas, where the change that leads from version v to v + 1 lies in
    // slot v % 32. The counter may wrap, since 32 divides its range.
    m_recentChanges[m_version++ % m_recentChanges.size()] = area.Intersection(Bounds());
}

PixelRect Bitmap::ChangedSince(std::uint32_t version) const {
    // The unsigned difference stays right when the counter wraps. With more than 32 changes some
    // were overwritten, so everything counts as changed: from 5 to 40 is 35 and gives the whole
    // bitmap, while from 38 to 40 joins slots 6 and 7.
    if (m_version - version > m_recentChanges.size()) return Bounds();
    PixelRect changed;
    for (; version != m_version; ++version) changed = changed.Union(m_recentChanges[version % m_recentChanges.size()]);
    return changed;
}

}  // namespace platform

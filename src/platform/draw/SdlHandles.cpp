#include "platform/draw/SdlHandles.h"

#include <SDL_render.h>
#include <vector>

#include "platform/draw/Bitmap.h"

namespace platform {

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Bitmap ToBitmap(const SurfacePtr& surface) {
    if (!surface || surface->w == 0) return {};
    // Pictures with alpha mostly come in the order wanted, and a conversion would be a copy more.
    const bool isRgba = surface->format->format == SDL_PIXELFORMAT_RGBA32;
    const SurfacePtr converted(isRgba ? nullptr : SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* rgba = isRgba ? surface.get() : converted.get();
    if (!rgba) return {};

    // Copied row by row into pixels that are not cleared first: for a large picture, that would take a good part of
    // decoding it.
    std::vector<Rgba> pixels;
    pixels.reserve(std::size_t(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Rgba*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        pixels.insert(pixels.end(), row, row + rgba->w);
    }
    return Bitmap::FromPixels(rgba->w, rgba->h, std::move(pixels));
}

}  // namespace platform

#include "platform/draw/SdlHandles.h"

#include <SDL_render.h>
#include <cstring>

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

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const char* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Rgba));
    }
    return bitmap;
}

}  // namespace platform

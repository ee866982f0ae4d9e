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

void ResumeTexturing(SDL_Renderer* renderer) {
    constexpr float kOnePoint[6]{};
    constexpr SDL_Color kNoColour[3]{};
    SDL_RenderGeometryRaw(renderer, nullptr, kOnePoint, 2 * sizeof(float), kNoColour, sizeof(SDL_Color), nullptr, 0, 3,
                          nullptr, 0, 0);
}

TexturePtr MakeRgbaTexture(SDL_Renderer* renderer, int access, int width, int height) {
    // The renderer draws what it was asked for only later, after the texture is made; so what is waiting is drawn now.
    SDL_RenderFlush(renderer);
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    ResumeTexturing(renderer);
    return texture;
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

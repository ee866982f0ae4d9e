#pragma once

#include <memory>

struct SDL_Surface;
struct SDL_Texture;

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;

class Bitmap;

/// An empty bitmap when the surface is null or cannot be converted.
Bitmap ToBitmap(const SurfacePtr& surface);

}  // namespace platform

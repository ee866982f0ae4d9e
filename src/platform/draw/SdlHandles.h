#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;

/// SDL's OpenGL renderer without shaders switches texturing off as it makes a texture, while it goes on taking it as
/// switched on: the textured pieces it draws next, up to the next untextured one, come out as plain rectangles. This
/// draws an untextured piece that covers no pixel, after which it switches texturing on again for the next textured
/// one.
void ResumeTexturing(SDL_Renderer* renderer);

/// A texture of 32-bit pixels in the order of `Rgba`, made so that what was drawn before it and what is drawn after
/// it is textured as asked. Null when the renderer cannot make it.
TexturePtr MakeRgbaTexture(SDL_Renderer* renderer, int access, int width, int height);

class Bitmap;

/// An empty bitmap when the surface is null or cannot be converted.
Bitmap ToBitmap(const SurfacePtr& surface);

}  // namespace platform

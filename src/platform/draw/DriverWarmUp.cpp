#include "platform/draw/DriverWarmUp.h"

#include <SDL_render.h>

#include <array>

#include "platform/draw/SdlHandles.h"

namespace platform {
namespace {

constexpr int kSide = 8;
/// The driver may treat a picture whose sides are not powers of two differently.
constexpr int kOddSide = 6;

/// What the steps draw with, in each blend; a picture of no size is plain colour.
struct Pictures {
    int width = 0;
    int height = 0;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    /// Changes part of the picture as a live bitmap does.
    bool updated = false;
};

/// Pictures are filtered when drawn; the kept picture of the window is copied unfiltered; glyph pages are updated.
constexpr std::array kPictures{
    Pictures{},
    Pictures{kSide, kSide},
    Pictures{kOddSide, kSide},
    Pictures{kSide, kOddSide},
    Pictures{kOddSide, kOddSide},
    Pictures{kSide, kSide, SDL_ScaleModeNearest},
    Pictures{kOddSide, kOddSide, SDL_ScaleModeNearest},
    Pictures{kSide, kSide, SDL_ScaleModeLinear, true},
};

constexpr SDL_BlendMode kBlends[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};

/// Translucent and tinted, as text and fading pictures are.
constexpr std::array<SDL_Vertex, 4> kCorners{{
    {{1, 1}, {255, 255, 255, 255}, {0, 0}},
    {{kSide - 1, 1}, {255, 200, 120, 128}, {1, 0}},
    {{kSide - 1, kSide - 1}, {90, 255, 255, 255}, {1, 1}},
    {{1, kSide - 1}, {255, 255, 255, 0}, {0, 1}},
}};
constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};

TexturePtr MakePicture(SDL_Renderer* renderer, const Pictures& pictures) {
    TexturePtr picture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pictures.width, pictures.height));
    if (!picture) return nullptr;
    SDL_SetTextureScaleMode(picture.get(), pictures.scale);
    std::array<Uint32, kSide * kSide> white{};
    white.fill(0xFFFFFFFF);
    SDL_UpdateTexture(picture.get(), nullptr, white.data(), pictures.width * static_cast<int>(sizeof(Uint32)));
    return picture;
}

/// With each kind of call, within `clip`.
void Draw(SDL_Renderer* renderer, SDL_Texture* picture, SDL_BlendMode blend, bool updated, const SDL_Rect& clip) {
    const SDL_Rect whole{0, 0, kSide, kSide};
    SDL_RenderSetClipRect(renderer, &clip);
    if (picture && updated) {
        const SDL_Rect part{1, 1, 2, 2};
        const std::array<Uint32, 4> pixels{0x80FFFFFF, 0xFF000000, 0x00FFFFFF, 0xFFFFFFFF};
        SDL_UpdateTexture(picture, &part, pixels.data(), 2 * static_cast<int>(sizeof(Uint32)));
    }
    if (picture) {
        SDL_SetTextureBlendMode(picture, blend);
        SDL_RenderGeometry(renderer, picture, kCorners.data(), kCorners.size(), kTriangles.data(), kTriangles.size());
        SDL_RenderCopy(renderer, picture, nullptr, &whole);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, 200, 100, 50, 128);
    SDL_RenderGeometry(renderer, nullptr, kCorners.data(), kCorners.size(), kTriangles.data(), kTriangles.size());
    SDL_RenderFillRect(renderer, &whole);
}

/// The driver makes a pipeline for each format it draws into, so the states are drawn onto the output too, where an
/// empty clip keeps every pixel off it.
void DrawOntoOutput(SDL_Renderer* renderer, SDL_Texture* picture, SDL_BlendMode blend, bool updated) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    Draw(renderer, picture, blend, updated, SDL_Rect{0, 0, 0, 0});
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
}

/// As the window draws when it keeps its picture in a texture.
void DrawIntoPicture(SDL_Renderer* renderer, SDL_Texture* picture, SDL_BlendMode blend, bool updated) {
    const TexturePtr target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kSide, kSide));
    SDL_Texture* const output = SDL_GetRenderTarget(renderer);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) return;
    Draw(renderer, picture, blend, updated, {0, 0, kSide, kSide});
    SDL_SetRenderTarget(renderer, output);
}

}  // namespace

bool DriverWarmUp::IsDone() const {
    return m_next >= kPictures.size() * std::size(kBlends);
}

bool DriverWarmUp::Step() {
    if (IsDone()) return false;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(m_renderer, &blend);
    SDL_Color color{};
    SDL_GetRenderDrawColor(m_renderer, &color.r, &color.g, &color.b, &color.a);

    // One blend at a step: each may be a pipeline for the output and one for pictures.
    const Pictures& pictures = kPictures[m_next / std::size(kBlends)];
    const SDL_BlendMode drawn = kBlends[m_next % std::size(kBlends)];
    ++m_next;
    const TexturePtr picture = pictures.width > 0 ? MakePicture(m_renderer, pictures) : nullptr;
    if (pictures.width == 0 || picture) {
        DrawOntoOutput(m_renderer, picture.get(), drawn, pictures.updated);
        DrawIntoPicture(m_renderer, picture.get(), drawn, pictures.updated);
        // Drawing is queued; this hands it to the driver while the pictures are still there.
        SDL_RenderFlush(m_renderer);
    }

    SDL_SetRenderDrawBlendMode(m_renderer, blend);
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    return !IsDone();
}

}  // namespace platform

#include "platform/draw/DriverWarmUp.h"

#include <SDL_render.h>

#include <array>

#include "platform/draw/SdlHandles.h"

namespace platform {
namespace {

constexpr int kSide = 8;
/// The driver samples a picture whose sides are not powers of two otherwise.
constexpr int kOddSide = 6;

/// How the painter and the window draw. A picture of no size is plain colour.
struct State {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    int width = 0;
    int height = 0;
    /// Only the window's kept picture is copied, unfiltered, and only onto the output.
    bool isKeptPicture = false;
};

/// Pieces are blended or added, textured from filtered pictures or plain; the backdrop is filled over what it replaces.
constexpr std::array kStates{
    State{SDL_BLENDMODE_NONE},
    State{SDL_BLENDMODE_BLEND},
    State{SDL_BLENDMODE_ADD},
    State{SDL_BLENDMODE_BLEND, kSide, kSide},
    State{SDL_BLENDMODE_ADD, kSide, kSide},
    State{SDL_BLENDMODE_BLEND, kOddSide, kSide},
    State{SDL_BLENDMODE_ADD, kOddSide, kSide},
    State{SDL_BLENDMODE_BLEND, kSide, kOddSide},
    State{SDL_BLENDMODE_ADD, kSide, kOddSide},
    State{SDL_BLENDMODE_BLEND, kOddSide, kOddSide},
    State{SDL_BLENDMODE_ADD, kOddSide, kOddSide},
    State{SDL_BLENDMODE_NONE, kOddSide, kOddSide, true},
};

/// Translucent and tinted, as text and fading pictures are.
constexpr std::array<SDL_Vertex, 4> kCorners{{
    {{1, 1}, {255, 255, 255, 255}, {0, 0}},
    {{kSide - 1, 1}, {255, 200, 120, 128}, {1, 0}},
    {{kSide - 1, kSide - 1}, {90, 255, 255, 255}, {1, 1}},
    {{1, kSide - 1}, {255, 255, 255, 0}, {0, 1}},
}};
constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};

TexturePtr MakePicture(SDL_Renderer* renderer, const State& state) {
    TexturePtr picture = MakeRgbaTexture(renderer, SDL_TEXTUREACCESS_STATIC, state.width, state.height);
    if (!picture) return nullptr;
    // As the window's kept picture is, which is made with the renderer's default.
    if (!state.isKeptPicture) SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(picture.get(), state.blend);
    std::array<Uint32, kSide * kSide> pixels{};
    pixels.fill(0x80FFC0A0);
    SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), state.width * static_cast<int>(sizeof(Uint32)));
    return picture;
}

/// With the calls the painter and the window make, within `clip`.
void Draw(SDL_Renderer* renderer, SDL_Texture* picture, const State& state, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer, &clip);
    if (state.isKeptPicture) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        return;
    }
    if (picture || state.blend != SDL_BLENDMODE_NONE) {
        SDL_SetRenderDrawBlendMode(renderer, state.blend);
        SDL_RenderGeometry(renderer, picture, kCorners.data(), kCorners.size(), kTriangles.data(), kTriangles.size());
        return;
    }
    const SDL_Rect whole{0, 0, kSide, kSide};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 200, 100, 50, 128);
    SDL_RenderFillRect(renderer, &whole);
}

/// An empty clip keeps every pixel off the output.
void DrawOntoOutput(SDL_Renderer* renderer, SDL_Texture* picture, const State& state) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    Draw(renderer, picture, state, SDL_Rect{0, 0, 0, 0});
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
}

/// As the painter draws when the window keeps its picture in a texture.
void DrawIntoPicture(SDL_Renderer* renderer, SDL_Texture* picture, const State& state) {
    const TexturePtr target = MakeRgbaTexture(renderer, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
    SDL_Texture* const output = SDL_GetRenderTarget(renderer);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) return;
    Draw(renderer, picture, state, {0, 0, kSide, kSide});
    SDL_SetRenderTarget(renderer, output);
}

}  // namespace

bool DriverWarmUp::IsDone() const {
    return m_next >= kStates.size();
}

bool DriverWarmUp::Step() {
    if (IsDone()) return false;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(m_renderer, &blend);
    SDL_Color color{};
    SDL_GetRenderDrawColor(m_renderer, &color.r, &color.g, &color.b, &color.a);

    // One state at a step, since each is a pipeline. Without a kept picture, there is none to copy.
    const State& state = kStates[m_next++];
    const bool isUsed = m_intoKeptPicture || !state.isKeptPicture;
    const TexturePtr picture = isUsed && state.width > 0 ? MakePicture(m_renderer, state) : nullptr;
    if (isUsed && (state.width == 0 || picture)) {
        if (m_intoKeptPicture && !state.isKeptPicture) {
            DrawIntoPicture(m_renderer, picture.get(), state);
        } else {
            DrawOntoOutput(m_renderer, picture.get(), state);
        }
        // Drawing is queued; this hands it to the driver while the pictures are still there.
        SDL_RenderFlush(m_renderer);
    }

    SDL_SetRenderDrawBlendMode(m_renderer, blend);
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    return !IsDone();
}

}  // namespace platform

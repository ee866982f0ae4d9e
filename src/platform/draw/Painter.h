#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/DrawList.h"
#include "platform/draw/Filtering.h"
#include "platform/draw/MemoryReturner.h"
#include "platform/draw/Preparing.h"
#include "platform/draw/SdlHandles.h"

struct SDL_Renderer;

namespace platform {

/// Draws lists into an SDL renderer, which must outlive it. A sprite's textures are kept while the sprite lives and
/// has been painted lately, and each of its reduced copies while that copy is drawn.
class Painter {
public:
    /// About ten seconds of a moving scene: long enough for a screen that is opened again soon to find its pictures.
    static constexpr std::uint64_t kForgetAfterPaints = 600;
    /// A reduced copy that was made with the others but has not been drawn goes sooner, after a few seconds.
    static constexpr std::uint64_t kForgetUndrawnAfterPaints = 120;
    /// A picture's pixels are kept this long after it is first drawn smaller than it rests at, which is a window
    /// popping up and more, so that each level it grows through is made as it is reached.
    static constexpr std::uint64_t kKeepPixelsForPaints = 60;

    /// With threads to prepare on, a baked picture is decoded off the frame and shown once it is ready.
    explicit Painter(SDL_Renderer* renderer, int preparingThreads = 0);
    ~Painter();

    /// In the renderer's real pixels. Its scale is what the list should be cleared with.
    Letterbox CurrentLetterbox() const;

    /// Covers the whole output. Presenting is left to the caller.
    void Paint(const DrawList& list);
    /// The window's frame: paints `list` only where it differs from `shown`, which the output must show, or all of it
    /// when `whole` or when most of it differs. What is painted is `list` with its batches joined, which looks the
    /// same in fewer calls; what changed is told from the lists as drawn, whose smaller batches tell it more closely.
    void PaintFrame(const DrawList& shown, const DrawList& list, bool whole);

    /// Makes the textures that `list` will be painted with, or asks for its pictures, without painting it, until
    /// `enough` tells that the frame has done its share.
    void MakeTexturesFor(const DrawList& list, const std::function<bool()>& enough);

    /// For when the renderer reports that it has lost its textures.
    void ForgetTextures() { m_uploads.clear(); }
    std::size_t UploadedPictureCount() const { return m_uploads.size(); }
    /// A picture's own pixels and each reduced copy count once.
    std::size_t TextureCount() const;
    /// What the textures hold, which the renderer keeps a copy of.
    std::size_t TexturePixelCount() const;
    /// A picture that the last paint had to leave out is now ready to be shown.
    bool HasArrivals() const;
    /// Some copy of the picture is on the card.
    bool Holds(const Sprite& sprite, bool grey) const;

private:
    struct Upload {
        /// The slot of the copy at the resting size.
        static constexpr int kFitted = kMaxHalvings + 1;
        std::weak_ptr<const Sprite> sprite;
        /// The picture, then each halving of it, then the copy at the resting size; only those drawn lately are made.
        std::array<TexturePtr, kFitted + 1> levels;
        std::array<std::uint64_t, kFitted + 1> levelPaints{};
        std::array<bool, kFitted + 1> drawn{};
        /// 0 until a level is made.
        int pixelWidth = 0;
        /// Of a live bitmap's texture.
        int pixelHeight = 0;
        /// The level that the copy at the resting size stands in for, and its width; -1 without one.
        int fittedLevel = -1;
        int fittedWidth = 0;
        /// What the levels are made from while the picture grows towards the level it rests at.
        std::optional<Prepared> pixels;
        int restingLevel = 0;
        std::uint64_t pixelsTaken = 0;
        /// Hides what it is drawn over, as far as it reaches; never known of a live bitmap.
        bool opaque = false;
        std::uint32_t version = 0;
        std::uint64_t lastPaint = 0;

        /// Where level `wanted` is drawn from at `shownWidth` output pixels, made or not.
        int SlotFor(int wanted, float shownWidth) const;
        /// The made slot that serves for that, or -1.
        int Serving(int wanted, float shownWidth) const;
        /// The made slot nearest to level `wanted`, a finer one before a coarser; -1 when none is.
        int NearestLevel(int wanted) const;
        /// Lets go of the levels not drawn lately; tells whether any was.
        bool ForgetLevels(std::uint64_t now);
    };

    /// Paints `list` only within the rectangles, in the output's pixels.
    void PaintWithin(const std::vector<PixelRect>& region, const DrawList& list);
    /// For each batch, whether what is drawn after it covers it wholly and it need not be painted.
    std::vector<bool> Hidden(const DrawList& list, const Letterbox& letterbox) const;
    void ForgetUnused();
    /// Keeps the textures of a batch that stays on show without being painted again.
    void Touch(const Batch& batch, float outputScale);
    void MarkDrawn(Upload& upload, int level) const;
    void PaintBatch(const DrawList& list, const Batch& batch, const Letterbox& letterbox, const PixelRect& within);
    SDL_Texture* TextureFor(const Batch& batch, float outputScale);
    SDL_Texture* LiveTextureFor(Upload& upload, const Batch& batch) const;
    /// Null while the picture is being prepared.
    std::optional<Prepared> LevelsFor(const Batch& batch, float outputScale);
    /// Notes a picture that was left out or drawn coarser, once.
    void Await(const SpritePtr& sprite, bool grey);
    /// Makes the slot for level `shown` from the pixels kept, and lets them go once the picture has grown to rest.
    SDL_Texture* DrawMade(Upload& upload, int shown, float shownWidth);
    void LetGoPixels(Upload& upload);
    void MakeSlot(Upload& upload, const Prepared& prepared, int slot) const;
    void PlaceTexture(Upload& upload, int slot, const Bitmap& pixels) const;
    SDL_Texture* DrawLevel(Upload& upload, int level) const;
    TexturePtr MakeTexture(const Bitmap& pixels) const;

    SDL_Renderer* m_renderer;
    MemoryReturner m_freedMemory;
    /// By sprite and greyness.
    std::map<std::pair<const Sprite*, bool>, Upload> m_uploads;
    std::vector<Vec2> m_outputPositions;
    std::vector<Vec2> m_scaledUvs;
    /// The frame last painted, with its batches joined; kept for the memory.
    DrawList m_joined;
    std::unique_ptr<PicturePreparer> m_preparer;
    /// What the last paint left out, or drew coarser than it should, by sprite and greyness.
    std::vector<std::pair<std::weak_ptr<const Sprite>, bool>> m_awaited;
    std::uint64_t m_paintCount = 0;
};

}  // namespace platform

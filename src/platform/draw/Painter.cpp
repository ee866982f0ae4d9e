#include "platform/draw/Painter.h"

#include <SDL_render.h>

#include <algorithm>

#include "platform/draw/Filtering.h"
#include "platform/draw/Occlusion.h"
#include "platform/draw/Repaint.h"
#include "platform/draw/Sprite.h"

namespace platform {
namespace {

constexpr PixelRect kEverywhere{-(1 << 24), -(1 << 24), 1 << 24, 1 << 24};

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

void CopyChanges(const Bitmap& live, const PixelRect& changed, bool grey, SDL_Texture* texture) {
    if (changed.IsEmpty() || !texture) return;
    const SDL_Rect area = ToSdl(changed);
    if (!grey && !live.IsWhiteInk()) {
        SDL_UpdateTexture(texture, &area, &live.At(changed.left, changed.top), live.Width() * sizeof(Rgba));
        return;
    }
    Bitmap part = Cropped(live, changed);
    if (grey) TurnGrey(part);
    SDL_UpdateTexture(texture, &area, part.Pixels().data(), part.Width() * sizeof(Rgba));
}

/// The allocator keeps what is freed for its next requests, which a texture's worth of them may never make. It is
/// given back once the frames have freed nothing for a second, or after ten seconds of frames that keep freeing.
constexpr std::chrono::milliseconds kQuietBeforeGivingBack{1000};
constexpr std::chrono::milliseconds kLongestBeforeGivingBack{10'000};

}  // namespace

Painter::Painter(SDL_Renderer* renderer, int preparingThreads)
    : m_renderer(renderer),
      m_freedMemory(kQuietBeforeGivingBack, kLongestBeforeGivingBack),
      m_preparer(preparingThreads > 0 ? std::make_unique<PicturePreparer>(preparingThreads) : nullptr) {
    if (!m_preparer) return;
    m_preparer->SetOutputScale(CurrentLetterbox().scale);
    m_preparer->SetHeld([this](const Sprite& sprite, bool grey) { return Holds(sprite, grey); });
}

bool Painter::Holds(const Sprite& sprite, bool grey) const {
    const auto found = m_uploads.find({&sprite, grey});
    if (found == m_uploads.end() || found->second.sprite.lock().get() != &sprite) return false;
    return std::ranges::any_of(found->second.levels, [](const TexturePtr& level) { return level != nullptr; });
}

Painter::~Painter() = default;

bool Painter::HasArrivals() const {
    return m_preparer && std::ranges::any_of(m_awaited, [&](const auto& awaited) {
               const SpritePtr sprite = awaited.first.lock();
               return sprite && m_preparer->IsReady(*sprite, awaited.second);
           });
}

std::size_t Painter::TextureCount() const {
    std::size_t count = 0;
    for (const auto& [key, upload] : m_uploads)
        count += std::ranges::count_if(upload.levels, [](const auto& level) { return level != nullptr; });
    return count;
}

std::size_t Painter::TexturePixelCount() const {
    std::size_t count = 0;
    for (const auto& [key, upload] : m_uploads) {
        for (const TexturePtr& level : upload.levels) {
            int width = 0;
            int height = 0;
            if (level && SDL_QueryTexture(level.get(), nullptr, nullptr, &width, &height) == 0) count += width * height;
        }
    }
    return count;
}

Letterbox Painter::CurrentLetterbox() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return Letterbox::Fit(Vec2(width, height));
}

void Painter::Paint(const DrawList& list) {
    ++m_paintCount;
    ForgetUnused();  // First, because a new sprite may have the address of one that is gone.
    m_awaited.clear();

    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, kBackgroundColor.r, kBackgroundColor.g, kBackgroundColor.b, kBackgroundColor.a);
    SDL_RenderClear(m_renderer);
    ResumeTexturing(m_renderer);  // after a texture made outside, such as the window's kept picture

    const Letterbox letterbox = CurrentLetterbox();
    if (m_preparer) m_preparer->SetOutputScale(letterbox.scale);
    const std::vector<bool> hidden = Hidden(list, letterbox);
    const std::span<const Batch> batches = list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        hidden[i] ? Touch(batches[i], letterbox.scale) : PaintBatch(list, batches[i], letterbox, kEverywhere);
    }
}

std::vector<bool> Painter::Hidden(const DrawList& list, const Letterbox& letterbox) const {
    std::vector<bool> hidden = HiddenBatches(list, letterbox, [this](const Batch& batch) {
        const auto found = m_uploads.find({batch.sprite.get(), batch.brush.grey});
        return found != m_uploads.end() && found->second.opaque && found->second.sprite.lock() == batch.sprite;
    });
    // A picture not yet on the card is painted all the same, so that it is prepared and uploaded as early as before.
    const std::span<const Batch> batches = list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        if (hidden[i] && batch.sprite && !Holds(*batch.sprite, batch.brush.grey)) hidden[i] = false;
    }
    return hidden;
}

void Painter::PaintFrame(const DrawList& shown, const DrawList& list, bool whole) {
    std::optional<std::vector<PixelRect>> region;
    if (!whole) {
        glm::ivec2 size{};
        SDL_GetRendererOutputSize(m_renderer, &size.x, &size.y);
        region = ChangedRegion(shown, list, CurrentLetterbox(), size);
    }
    m_joined = list;
    m_joined.Regroup();
    region ? PaintWithin(*region, m_joined) : Paint(m_joined);
}

void Painter::PaintWithin(const std::vector<PixelRect>& region, const DrawList& list) {
    const Letterbox letterbox = CurrentLetterbox();
    ++m_paintCount;
    ForgetUnused();
    // A picture still being prepared behind a batch that is not painted again stays awaited.
    std::erase_if(m_awaited, [](const auto& awaited) { return awaited.first.expired(); });
    std::vector<PixelRect> bounds;
    for (const Batch& batch : list.Batches()) bounds.push_back(PaintedBounds(list, batch, letterbox));
    const std::vector<bool> hidden = Hidden(list, letterbox);
    for (const Batch& batch : list.Batches()) Touch(batch, letterbox.scale);
    for (const PixelRect& rect : region) {
        const SDL_Rect area = ToSdl(rect);
        SDL_RenderSetClipRect(m_renderer, &area);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, kBackgroundColor.r, kBackgroundColor.g, kBackgroundColor.b,
                               kBackgroundColor.a);
        SDL_RenderFillRect(m_renderer, &area);
        const std::span<const Batch> batches = list.Batches();
        for (std::size_t i = 0; i < batches.size(); ++i) {
            if (!hidden[i] && !bounds[i].Intersection(rect).IsEmpty()) PaintBatch(list, batches[i], letterbox, rect);
        }
    }
}

void Painter::MakeTexturesFor(const DrawList& list, const std::function<bool()>& enough) {
    if (list.Batches().empty()) return;
    ForgetUnused();  // A new sprite may have the address of one that is gone.
    const float scale = CurrentLetterbox().scale;
    for (const Batch& batch : list.Batches()) {
        if (enough()) return;
        if (batch.sprite) TextureFor(batch, scale);
    }
}

void Painter::Await(const SpritePtr& sprite, bool grey) {
    const bool known = std::ranges::any_of(
        m_awaited, [&](const auto& awaited) { return awaited.second == grey && awaited.first.lock() == sprite; });
    if (!known) m_awaited.emplace_back(sprite, grey);
}

void Painter::Touch(const Batch& batch, float outputScale) {
    if (!batch.sprite) return;
    const auto found = m_uploads.find({batch.sprite.get(), batch.brush.grey});
    if (found == m_uploads.end()) return;
    Upload& upload = found->second;
    upload.lastPaint = m_paintCount;
    if (upload.pixelWidth == 0) return;
    const int wanted = HalvingsFor(batch, upload.pixelWidth, outputScale);
    const int serving = upload.Serving(wanted, ShownWidth(batch, outputScale));
    const int level = serving >= 0 ? serving : upload.NearestLevel(wanted);
    if (level >= 0) MarkDrawn(upload, level);
}

void Painter::MarkDrawn(Upload& upload, int level) const {
    upload.levelPaints[level] = m_paintCount;
    upload.drawn[level] = true;
}

int Painter::Upload::SlotFor(int wanted, float shownWidth) const {
    return wanted == fittedLevel && shownWidth <= static_cast<float>(fittedWidth) * kFittedReach ? kFitted : wanted;
}

int Painter::Upload::Serving(int wanted, float shownWidth) const {
    const int slot = SlotFor(wanted, shownWidth);
    if (levels[slot]) return slot;
    // The level itself is finer than the copy it stands for.
    if (slot == kFitted && levels[wanted]) return wanted;
    return -1;
}

int Painter::Upload::NearestLevel(int wanted) const {
    const auto made = [&](int level) {
        if (levels[level]) return level;
        return level == fittedLevel && levels[kFitted] ? kFitted : -1;
    };
    for (int finer = wanted; finer >= 0; --finer) {
        if (const int slot = made(finer); slot >= 0) return slot;
    }
    for (int coarser = wanted + 1; coarser <= kMaxHalvings; ++coarser) {
        if (const int slot = made(coarser); slot >= 0) return slot;
    }
    return -1;
}

bool Painter::Upload::ForgetLevels(std::uint64_t now) {
    bool forgot = false;
    for (int level = 0; level <= kFitted; ++level) {
        const std::uint64_t paints = drawn[level] ? kForgetAfterPaints : kForgetUndrawnAfterPaints;
        if (!levels[level] || now - levelPaints[level] <= paints) continue;
        levels[level].reset();
        forgot = true;
    }
    return forgot;
}

void Painter::ForgetUnused() {
    const auto gone = [&](const Upload& upload) {
        return upload.sprite.expired() || m_paintCount - upload.lastPaint > kForgetAfterPaints;
    };
    for (auto& [key, upload] : m_uploads) {
        if (gone(upload) || m_paintCount - upload.pixelsTaken > kKeepPixelsForPaints) LetGoPixels(upload);
    }
    bool forgot = std::erase_if(m_uploads, [&](const auto& entry) { return gone(entry.second); }) > 0;
    for (auto& [key, upload] : m_uploads) forgot = upload.ForgetLevels(m_paintCount) || forgot;
    if (forgot) m_freedMemory.Ask();
    if (m_preparer && m_paintCount % kForgetAfterPaints == 0) m_preparer->ForgetUntaken();
}

void Painter::PaintBatch(const DrawList& list, const Batch& batch, const Letterbox& letterbox,
                         const PixelRect& within) {
    const SDL_Rect clip = ToSdl(letterbox.ToPixels(batch.clip).Intersection(within));
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(m_renderer, &clip);

    const SDL_BlendMode blend = batch.brush.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    if (batch.sprite) {
        texture = TextureFor(batch, letterbox.scale);
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer, blend);
    }

    const std::span<const Vertex> vertices = list.Vertices(batch);
    m_outputPositions.clear();
    for (const Vertex& vertex : vertices) m_outputPositions.push_back(letterbox.ToOutput(vertex.position));
    const float* uv = &vertices[0].uv.x;
    int uvStride = sizeof(Vertex);
    if (const Vec2 uvScale = batch.sprite ? batch.sprite->UvScale() : Vec2(1); uvScale != Vec2(1)) {
        m_scaledUvs.clear();
        for (const Vertex& vertex : vertices) m_scaledUvs.push_back(vertex.uv * uvScale);
        uv = &m_scaledUvs[0].x;
        uvStride = sizeof(Vec2);
    }

    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    SDL_RenderGeometryRaw(m_renderer, texture, &m_outputPositions[0].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(&vertices[0].color), sizeof(Vertex), uv, uvStride,
                          static_cast<int>(batch.vertexCount), list.Indices(batch).data(),
                          static_cast<int>(batch.indexCount), sizeof(std::uint32_t));
}

SDL_Texture* Painter::TextureFor(const Batch& batch, float outputScale) {
    const Sprite& sprite = *batch.sprite;
    const bool grey = batch.brush.grey;
    Upload& upload = m_uploads[{&sprite, grey}];
    upload.lastPaint = m_paintCount;
    if (sprite.LiveBitmap()) return LiveTextureFor(upload, batch);

    // A picture drawn at another size than before needs its pixels again, once for each size.
    const float shownWidth = ShownWidth(batch, outputScale);
    const int wanted = upload.pixelWidth > 0 ? HalvingsFor(batch, upload.pixelWidth, outputScale) : 0;
    if (upload.pixelWidth > 0) {
        if (const int serving = upload.Serving(wanted, shownWidth); serving >= 0) return DrawLevel(upload, serving);
    }

    if (upload.pixels) return DrawMade(upload, wanted, shownWidth);

    std::optional<Prepared> prepared = LevelsFor(batch, outputScale);
    if (!prepared) {
        Await(batch.sprite, grey);
        const int nearest = upload.NearestLevel(wanted);
        return nearest >= 0 ? DrawLevel(upload, nearest) : nullptr;
    }
    upload.sprite = batch.sprite;
    upload.opaque = prepared->opaque;
    upload.pixelWidth = prepared->levels.front().Width();
    if (!upload.levels[Upload::kFitted]) {
        upload.fittedLevel = prepared->fittedLevel;
        upload.fittedWidth = prepared->fitted.Width();
    }
    upload.pixels = std::move(*prepared);
    upload.restingLevel = HalvingsFor(upload.pixelWidth, sprite.Size().x * outputScale);
    upload.pixelsTaken = m_paintCount;
    return DrawMade(upload, HalvingsFor(batch, upload.pixelWidth, outputScale), shownWidth);
}

// Only the level drawn is made, while the picture grows: a window that pops up reaches each of the others in a later
// frame, and one that is never drawn would only cost a texture and the flush before it. Once it has grown to rest, the
// level below is made too, since the window pops up from nine tenths of its size or so the next time it opens. A finer
// level than the one it rests at is made again from a new decoding, when it is drawn.
SDL_Texture* Painter::DrawMade(Upload& upload, int shown, float shownWidth) {
    const int slot = upload.SlotFor(shown, shownWidth);
    MakeSlot(upload, *upload.pixels, slot);
    if (shown > upload.restingLevel) return DrawLevel(upload, slot);
    if (const int below = upload.restingLevel + 1; below <= kMaxHalvings) {
        MakeSlot(upload, *upload.pixels, upload.SlotFor(below, 0));
    }
    LetGoPixels(upload);
    return DrawLevel(upload, slot);
}

void Painter::LetGoPixels(Upload& upload) {
    if (!upload.pixels) return;
    // A large picture's pages go back to the system as it is let go, which would hold up the frame.
    if (m_preparer) m_preparer->LetGo(std::move(*upload.pixels));
    upload.pixels.reset();
}

SDL_Texture* Painter::DrawLevel(Upload& upload, int level) const {
    MarkDrawn(upload, level);
    return upload.levels[level].get();
}

std::optional<Prepared> Painter::LevelsFor(const Batch& batch, float outputScale) {
    const Sprite& sprite = *batch.sprite;
    const bool grey = batch.brush.grey;
    if (!m_preparer) return PrepareLevels(sprite, grey, outputScale);
    std::optional<Prepared> levels = m_preparer->Take(sprite, grey);
    // A picture in memory may have been made ready by the preparer as it was decoded; greyed, it is made there too.
    if (!levels) m_preparer->Ask(batch.sprite, grey, true);
    return levels;
}

SDL_Texture* Painter::LiveTextureFor(Upload& upload, const Batch& batch) const {
    const Bitmap& live = *batch.sprite->LiveBitmap();
    // A bitmap that has grown needs a texture of its new size, made from all of it.
    if (upload.levels[0] && (upload.pixelWidth != live.Width() || upload.pixelHeight != live.Height())) {
        upload.levels[0].reset();
    }
    if (!upload.levels[0]) {
        upload.sprite = batch.sprite;
        upload.pixelWidth = live.Width();
        upload.pixelHeight = live.Height();
        upload.version = live.Version();
        // Taken as it is unless greyed or kept as ink: a card's cover is a large picture, and is made as the card
        // opens.
        if (batch.brush.grey || live.IsWhiteInk()) {
            PlaceTexture(upload, 0, PixelsToSample(*batch.sprite, batch.brush.grey));
        } else {
            PlaceTexture(upload, 0, live);
        }
    }
    CopyChanges(live, live.ChangedSince(upload.version), batch.brush.grey, upload.levels[0].get());
    upload.version = live.Version();
    return DrawLevel(upload, 0);
}

void Painter::MakeSlot(Upload& upload, const Prepared& prepared, int slot) const {
    if (upload.levels[slot]) return;
    PlaceTexture(upload, slot, slot == Upload::kFitted ? prepared.fitted : prepared.levels[slot]);
}

void Painter::PlaceTexture(Upload& upload, int slot, const Bitmap& pixels) const {
    upload.levels[slot] = MakeTexture(pixels);
    upload.levelPaints[slot] = m_paintCount;
    upload.drawn[slot] = false;
}

TexturePtr Painter::MakeTexture(const Bitmap& pixels) const {
    TexturePtr texture = MakeRgbaTexture(m_renderer, SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height());
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.Pixels().data(), pixels.Width() * sizeof(Rgba));
    return texture;
}

}  // namespace platform

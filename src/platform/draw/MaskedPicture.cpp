#include "platform/draw/MaskedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "platform/draw/Filtering.h"
#include "platform/draw/Preparing.h"

namespace platform {
namespace {

/// The two cards on show and the two after them; a run's cards go through ten pictures, some 600 kB each as shown.
constexpr std::size_t kKeptCovers = 4;
/// What is on show of the covers that no card shows now, beyond the cards on show at once.
constexpr std::size_t kSpareShown = 2;

bool IsFree(const std::shared_ptr<MadeCovers::Shown>& shown) {
    return shown.use_count() == 1;
}

std::shared_ptr<MadeCovers::Shown> MakeShown(std::shared_ptr<const Bitmap> cover) {
    auto combined = std::make_shared<Bitmap>(*cover);
    SpritePtr sprite = Sprite::FromLiveBitmap("masked", combined);
    const std::uint32_t wholeAt = combined->Version();
    return std::make_shared<MadeCovers::Shown>(MadeCovers::Shown{
        .cover = std::move(cover), .combined = std::move(combined), .sprite = std::move(sprite), .wholeAt = wholeAt});
}

/// Puts back the cover's pixels where they were marked changed, by a card that scratched them or for another cover.
void MakeWhole(MadeCovers::Shown& shown) {
    const PixelRect changed = shown.combined->ChangedSince(shown.wholeAt);
    if (changed.IsEmpty()) return;
    for (int y = changed.top; y < changed.bottom; ++y) {
        std::copy_n(&shown.cover->At(changed.left, y), changed.Width(), &shown.combined->At(changed.left, y));
    }
    shown.combined->MarkChanged(changed);
    shown.wholeAt = shown.combined->Version();
}

/// The copy at the resting size where it serves, as the window's painter would draw the picture, or else the level
/// drawn at that width. The rest goes on the preparer.
Bitmap CoverOf(Prepared prepared, float shownWidth, PicturePreparer& preparer) {
    const int halvings = HalvingsFor(prepared.levels.front().Width(), shownWidth);
    const auto fittedWidth = static_cast<float>(prepared.fitted.Width());
    const bool isFitted = halvings == prepared.fittedLevel && shownWidth <= fittedWidth * kFittedReach;
    Bitmap cover = std::move(
        isFitted ? prepared.fitted : prepared.levels.at(std::min<std::size_t>(halvings, prepared.levels.size() - 1)));
    preparer.LetGo(std::move(prepared));
    return cover;
}

/// The same made here, reduced to the width it is shown at.
Bitmap CoverAtOnce(const Sprite& picture, float shownWidth) {
    Bitmap pixels = PixelsToSample(picture, false);
    for (int left = HalvingsFor(pixels.Width(), shownWidth); left > 0; --left) pixels = Halved(pixels);
    std::optional<Bitmap> fitted = FittedCopy(pixels, shownWidth);
    return fitted ? std::move(*fitted) : std::move(pixels);
}

/// From what was made ahead for the window, so that a card's cover is not decoded as it opens; null while it is still
/// being made. Without a window, or for a picture in memory that nobody made ahead, it is made at once.
std::shared_ptr<const Bitmap> CoverOf(const SpritePtr& picture, float shownWidth) {
    PicturePreparer* preparer = PicturePreparer::Current();
    if (std::optional<Prepared> prepared = preparer ? preparer->Take(*picture, false) : std::nullopt) {
        return std::make_shared<const Bitmap>(CoverOf(std::move(*prepared), shownWidth, *preparer));
    }
    if (!preparer || picture->IsInMemory()) return std::make_shared<const Bitmap>(CoverAtOnce(*picture, shownWidth));
    preparer->Ask(picture, false, true);
    return nullptr;
}

}  // namespace

std::shared_ptr<MadeCovers::Shown> MadeCovers::Take(const SpritePtr& picture, float shownWidth) {
    Made& made = m_made[picture.get()];
    if (made.picture.lock() != picture) made = {picture};
    made.lastUse = ++m_uses;
    KeepFew();
    const int width = static_cast<int>(std::ceil(shownWidth));
    auto cover = made.covers.find(width);
    if (cover == made.covers.end()) {
        std::shared_ptr<const Bitmap> pixels = CoverOf(picture, shownWidth);
        if (!pixels) return nullptr;
        cover = made.covers.emplace(width, std::move(pixels)).first;
    }
    std::shared_ptr<Shown> shown = ShownOf(cover->second);
    shown->lastUse = m_uses;
    return shown;
}

/// One that shows the cover already, or else the one of the same size that was used longest ago, or else a new one.
std::shared_ptr<MadeCovers::Shown> MadeCovers::ShownOf(const std::shared_ptr<const Bitmap>& cover) {
    std::shared_ptr<Shown>* reused = nullptr;
    for (std::shared_ptr<Shown>& shown : m_shown) {
        if (!IsFree(shown) || shown->cover->Bounds() != cover->Bounds()) continue;
        if (shown->cover == cover) {
            reused = &shown;
            break;
        }
        if (!reused || shown->lastUse < (*reused)->lastUse) reused = &shown;
    }
    if (!reused) return m_shown.emplace_back(MakeShown(cover));
    Shown& shown = **reused;
    if (shown.cover != cover) {
        shown.cover = cover;
        shown.combined->MarkChanged(cover->Bounds());
    }
    MakeWhole(shown);
    return *reused;
}

/// Lets go of the covers used longest ago beyond the few kept, and of what is on show of them beyond a few spares; a
/// card still showing one holds its own share.
void MadeCovers::KeepFew() {
    while (m_made.size() > kKeptCovers) {
        m_made.erase(std::ranges::min_element(m_made, {}, [](const auto& entry) { return entry.second.lastUse; }));
    }
    std::ranges::sort(m_shown, std::greater{}, [](const auto& shown) { return shown->lastUse; });
    std::size_t spares = 0;
    std::erase_if(m_shown, [&](const auto& shown) { return IsFree(shown) && ++spares > kSpareShown; });
}

namespace {

bool IsClear(const Bitmap& mask) {
    return std::ranges::all_of(mask.Pixels(), [](Rgba pixel) { return pixel.a == 0; });
}

/// The two pixels of the mask that a pixel of the cover lies between, along one axis.
struct Between {
    int first;
    int second;
    float share;

    Between(int coverPixel, int coverSize, int maskSize) {
        const float place = std::max((coverPixel + 0.5f) * maskSize / coverSize - 0.5f, 0.f);
        first = static_cast<int>(place);
        second = std::min(first + 1, maskSize - 1);
        share = place - first;
    }

    float Mix(float atFirst, float atSecond) const { return atFirst + (atSecond - atFirst) * share; }
};

}  // namespace

MaskedPicture::MaskedPicture(MadeCovers& covers, const SpritePtr& cover, std::shared_ptr<const Bitmap> mask,
                             float shownWidth)
    : m_covers(covers), m_mask(std::move(mask)), m_source(cover), m_shownWidth(shownWidth) {
    TakeCover();
}

bool MaskedPicture::TakeCover() {
    if (m_shown) return true;
    if (m_source) {
        m_shown = m_covers.Take(m_source, m_shownWidth);
    } else {
        m_shown = MakeShown(std::make_shared<const Bitmap>(m_mask->Width(), m_mask->Height(), Rgba::From(kWhite)));
    }
    if (!m_shown) return false;
    m_maskVersion = m_mask->Version();
    // A clear mask leaves the cover as it is.
    if (!IsClear(*m_mask)) Combine(m_shown->cover->Bounds());
    return true;
}

const SpritePtr& MaskedPicture::Current() {
    if (!TakeCover()) return WhileMade();
    const PixelRect changed = m_mask->ChangedSince(m_maskVersion);
    m_maskVersion = m_mask->Version();
    if (changed.IsEmpty()) return m_shown->sprite;

    // A pixel of the mask also weighs on what lies up to its neighbours.
    const Bitmap& cover = *m_shown->cover;
    const auto x = [&](int pixel) { return pixel * cover.Width() / m_mask->Width(); };
    const auto y = [&](int pixel) { return pixel * cover.Height() / m_mask->Height(); };
    const PixelRect area{x(changed.left - 1), y(changed.top - 1), x(changed.right + 1) + 1, y(changed.bottom + 1) + 1};
    Combine(area.Intersection(cover.Bounds()));
    return m_shown->sprite;
}

const SpritePtr& MaskedPicture::WhileMade() const {
    static const SpritePtr kPlain;
    // A card that lay behind drew its cover whole, and the window still has that; nothing is scratched off it yet.
    const PicturePreparer* preparer = PicturePreparer::Current();
    if (preparer && m_source && IsClear(*m_mask) && preparer->IsHeld(*m_source, false)) return m_source;
    return kPlain;
}

void MaskedPicture::Combine(const PixelRect& area) {
    const Bitmap& cover = *m_shown->cover;
    Bitmap& combined = *m_shown->combined;
    for (int y = area.top; y < area.bottom; ++y) {
        const Between rows(y, cover.Height(), m_mask->Height());
        const Rgba* upper = &m_mask->At(0, rows.first);
        const Rgba* lower = &m_mask->At(0, rows.second);
        for (int x = area.left; x < area.right; ++x) {
            const Between columns(x, cover.Width(), m_mask->Width());
            const float erased = rows.Mix(columns.Mix(upper[columns.first].a, upper[columns.second].a),
                                          columns.Mix(lower[columns.first].a, lower[columns.second].a));
            combined.At(x, y).a = static_cast<std::uint8_t>(cover.At(x, y).a * (1 - erased / 255) + 0.5f);
        }
    }
    combined.MarkChanged(area);
}

}  // namespace platform

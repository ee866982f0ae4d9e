#include "platform/draw/MaskedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "platform/draw/Filtering.h"
#include "platform/draw/Preparing.h"

namespace platform {
namespace {

/// A cover at the size it is shown, and what is on show of it, kept for each picture and size: a card is opened
/// again and again, and the window keeps the texture of a picture that lives and is shown lately.
struct Shown {
    Bitmap cover;
    std::shared_ptr<Bitmap> combined;
    SpritePtr sprite;
    /// Held by the picture that shows it. The window's last list may still hold the sprite of one that is gone.
    std::shared_ptr<const bool> claim = std::make_shared<bool>();
};

Shown MakeShown(Bitmap cover) {
    auto combined = std::make_shared<Bitmap>(cover);
    SpritePtr sprite = Sprite::FromLiveBitmap("masked", combined);
    return {std::move(cover), std::move(combined), std::move(sprite)};
}

struct Made {
    std::weak_ptr<const Sprite> cover;
    int pixelWidth = 0;
    std::map<int, Shown> byHalvings;
    std::uint64_t lastUse = 0;
};

/// The two cards on show and the two after them; a run's cards go through ten pictures, a few megabytes each.
constexpr std::size_t kKeptCovers = 4;

/// Lets go of the covers used longest ago beyond the few kept; a card still showing one holds its own share.
void KeepFew(std::map<std::string, Made>& made) {
    while (made.size() > kKeptCovers) {
        made.erase(std::ranges::min_element(made, {}, [](const auto& entry) { return entry.second.lastUse; }));
    }
}

/// From what was made ahead for the window, so that a card's cover is not decoded as it opens; false while it is
/// still being made. Without a window, or for a picture in memory, it is made at once.
bool FirstCover(Made& entry, const SpritePtr& cover, float shownWidth) {
    PicturePreparer* preparer = PicturePreparer::Current();
    std::optional<Prepared> prepared = preparer ? preparer->Take(*cover, false) : std::nullopt;
    if (!prepared && preparer && !cover->IsInMemory()) {
        preparer->Ask(cover, false, true);
        return false;
    }
    Levels levels = prepared ? std::move(prepared->levels) : Levels{PixelsToSample(*cover, false)};
    entry.pixelWidth = levels.front().Width();
    const auto halvings = static_cast<std::size_t>(HalvingsFor(entry.pixelWidth, shownWidth));
    if (halvings > 0 && halvings < levels.size()) {
        entry.byHalvings.emplace(halvings, MakeShown(std::move(levels[halvings])));
    }
    entry.byHalvings.emplace(0, MakeShown(std::move(levels.front())));
    return true;
}

/// Null while the cover is being prepared.
Shown* ReducedCover(const SpritePtr& cover, float shownWidth) {
    // A card asks for its baked picture anew at each opening, so those are known by name.
    static std::map<std::string, Made> made;
    static std::uint64_t uses = 0;
    const bool isBaked = !cover->IsInMemory();
    Made& entry = made[isBaked ? cover->Name() : "in memory at " + std::to_string(std::uintptr_t(cover.get()))];
    if (!isBaked && entry.cover.lock() != cover) entry = {cover};
    entry.lastUse = ++uses;
    KeepFew(made);
    if (entry.byHalvings.empty() && !FirstCover(entry, cover, shownWidth)) return nullptr;
    const int halvings = HalvingsFor(entry.pixelWidth, shownWidth);
    if (const auto found = entry.byHalvings.find(halvings); found != entry.byHalvings.end()) return &found->second;
    Bitmap pixels = entry.byHalvings.at(0).cover;
    for (int left = halvings; left > 0; --left) pixels = Halved(pixels);
    return &entry.byHalvings.emplace(halvings, MakeShown(std::move(pixels))).first->second;
}

/// The kept one when nobody else shows it, with the cover whole again; otherwise one of its own. Nothing while the
/// cover is being prepared.
std::optional<Shown> CoverPixels(const SpritePtr& cover, const Bitmap& mask, float shownWidth) {
    if (!cover) return MakeShown(Bitmap(mask.Width(), mask.Height(), Rgba::From(kWhite)));
    Shown* kept = ReducedCover(cover, shownWidth);
    if (!kept) return std::nullopt;
    if (kept->claim.use_count() > 1) return MakeShown(kept->cover);
    if (!std::ranges::equal(kept->combined->Pixels(), kept->cover.Pixels())) {
        std::ranges::copy(kept->cover.Pixels(), kept->combined->Pixels().begin());
        kept->combined->MarkChanged(kept->cover.Bounds());
    }
    return *kept;
}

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

MaskedPicture::MaskedPicture(const SpritePtr& cover, std::shared_ptr<const Bitmap> mask, float shownWidth)
    : m_mask(std::move(mask)), m_source(cover), m_shownWidth(shownWidth) {
    TakeCover();
}

bool MaskedPicture::TakeCover() {
    if (m_sprite) return true;
    std::optional<Shown> shown = CoverPixels(m_source, *m_mask, m_shownWidth);
    if (!shown) return false;
    m_cover = std::move(shown->cover);
    m_combined = std::move(shown->combined);
    m_sprite = std::move(shown->sprite);
    m_claim = std::move(shown->claim);
    m_maskVersion = m_mask->Version();
    // A clear mask leaves the cover as it is.
    if (!IsClear(*m_mask)) Combine(m_cover.Bounds());
    return true;
}

const SpritePtr& MaskedPicture::Current() {
    if (!TakeCover()) return WhileMade();
    const PixelRect changed = m_mask->ChangedSince(m_maskVersion);
    m_maskVersion = m_mask->Version();
    if (changed.IsEmpty()) return m_sprite;

    // A pixel of the mask also weighs on what lies up to its neighbours.
    const auto x = [&](int pixel) { return pixel * m_cover.Width() / m_mask->Width(); };
    const auto y = [&](int pixel) { return pixel * m_cover.Height() / m_mask->Height(); };
    const PixelRect area{x(changed.left - 1), y(changed.top - 1), x(changed.right + 1) + 1, y(changed.bottom + 1) + 1};
    Combine(area.Intersection(m_cover.Bounds()));
    return m_sprite;
}

const SpritePtr& MaskedPicture::WhileMade() const {
    // A card that lay behind drew its cover whole, and the window still has that; nothing is scratched off it yet.
    const PicturePreparer* preparer = PicturePreparer::Current();
    if (preparer && m_source && IsClear(*m_mask) && preparer->IsHeld(*m_source, false)) return m_source;
    return m_sprite;
}

void MaskedPicture::Combine(const PixelRect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        const Between rows(y, m_cover.Height(), m_mask->Height());
        const Rgba* upper = &m_mask->At(0, rows.first);
        const Rgba* lower = &m_mask->At(0, rows.second);
        for (int x = area.left; x < area.right; ++x) {
            const Between columns(x, m_cover.Width(), m_mask->Width());
            const float erased = rows.Mix(columns.Mix(upper[columns.first].a, upper[columns.second].a),
                                          columns.Mix(lower[columns.first].a, lower[columns.second].a));
            m_combined->At(x, y).a = static_cast<std::uint8_t>(m_cover.At(x, y).a * (1 - erased / 255) + 0.5f);
        }
    }
    m_combined->MarkChanged(area);
}

}  // namespace platform

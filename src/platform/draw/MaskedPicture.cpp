#include "platform/draw/MaskedPicture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/draw/Filtering.h"

namespace platform {
namespace {

/// A cover's pixels at the size it is shown, made once for each picture and size: a card is opened again and again.
const Bitmap& ReducedCover(const SpritePtr& cover, float shownWidth) {
    struct Made {
        std::weak_ptr<const Sprite> cover;
        int pixelWidth = 0;
        std::map<int, Bitmap> byHalvings;
    };
    static std::map<const Sprite*, Made> made;
    Made& entry = made[cover.get()];
    if (entry.cover.lock() != cover) entry = {cover};
    if (entry.byHalvings.empty()) {
        Bitmap pixels = PixelsToSample(*cover, false);
        entry.pixelWidth = pixels.Width();
        entry.byHalvings.emplace(0, std::move(pixels));
    }
    const int halvings = HalvingsFor(entry.pixelWidth, shownWidth);
    if (const auto found = entry.byHalvings.find(halvings); found != entry.byHalvings.end()) return found->second;
    Bitmap pixels = entry.byHalvings.at(0);
    for (int left = halvings; left > 0; --left) pixels = Halved(pixels);
    return entry.byHalvings.emplace(halvings, std::move(pixels)).first->second;
}

Bitmap CoverPixels(const SpritePtr& cover, const Bitmap& mask, float shownWidth) {
    if (!cover) return Bitmap(mask.Width(), mask.Height(), Rgba::From(kWhite));
    return ReducedCover(cover, shownWidth);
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
    : m_mask(std::move(mask)),
      m_maskVersion(m_mask->Version()),
      m_cover(CoverPixels(cover, *m_mask, shownWidth)),
      m_combined(std::make_shared<Bitmap>(m_cover)),
      m_sprite(Sprite::FromLiveBitmap("masked", m_combined)) {
    // A clear mask leaves the cover as it is.
    if (!IsClear(*m_mask)) Combine(m_cover.Bounds());
}

const SpritePtr& MaskedPicture::Current() {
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

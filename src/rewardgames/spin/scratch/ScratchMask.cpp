#include "rewardgames/spin/scratch/ScratchMask.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr std::uint8_t kFull = 255;

/// A block of fixed size becomes a few vector instructions. What runs over the end of the row either reads the
/// brush's padding, which is 0, or lands in the mask's, which nobody reads.
template <ScratchMask::Blend kBlend>
void BlendRow(std::uint8_t* __restrict mask, const std::uint8_t* __restrict brush, int count) {
    for (; count > 0; count -= Coverage::kBlock, mask += Coverage::kBlock, brush += Coverage::kBlock) {
        for (int x = 0; x < Coverage::kBlock; ++x) {
            const std::uint8_t room = kBlend == ScratchMask::Blend::Add ? kFull - mask[x] : mask[x];
            const std::uint8_t change = brush[x] < room ? brush[x] : room;
            mask[x] += kBlend == ScratchMask::Blend::Add ? change : -change;
        }
    }
}

/// The memory of the masks of the cards shown last, for the next cards of their size. A bitmap still held by the
/// picture that it masked is not taken.
struct KeptMasks {
    /// The two cards on show at once.
    static constexpr std::size_t kKept = 2;

    struct Kept {
        Coverage erased;
        std::shared_ptr<Bitmap> bitmap;
        bool isClear = false;
    };
    std::vector<Kept> kept;
};

/// The brushes of this run, at each size they were asked for.
struct KnownCoverages {
    struct Known {
        std::weak_ptr<const Sprite> picture;
        Coverage coverage;
    };
    std::map<std::tuple<const Sprite*, int, int>, Known> known;
};

}  // namespace

Coverage Coverage::Of(const Bitmap& picture, int width, int height) {
    Coverage coverage(width, height);
    for (int y = 0; y < height; ++y) {
        const Rgba* source = &picture.At(0, (2 * y + 1) * picture.Height() / (2 * height));
        for (int x = 0; x < width; ++x) coverage.Row(y)[x] = source[(2 * x + 1) * picture.Width() / (2 * width)].a;
    }
    return coverage;
}

const Coverage& Coverage::Of(const SpritePtr& picture, int width, int height) {
    KnownCoverages::Known& entry = Slot<KnownCoverages>().known[{picture.get(), width, height}];
    if (entry.picture.lock() != picture) entry = {picture, Of(*picture->LoadPixels(), width, height)};
    return entry.coverage;
}

ScratchMask::ScratchMask(int width, int height) : m_countedPixels(std::int64_t(width) * height) {
    std::vector<KeptMasks::Kept>& kept = Slot<KeptMasks>().kept;
    const auto fits = std::ranges::find_if(kept, [&](const KeptMasks::Kept& mask) {
        return mask.erased.width == width && mask.erased.height == height && mask.bitmap.use_count() == 1;
    });
    if (fits == kept.end()) {
        m_erased = Coverage(width, height);
        m_bitmap = std::make_shared<Bitmap>(width, height);
        return;
    }
    m_erased = std::move(fits->erased);
    m_bitmap = std::move(fits->bitmap);
    const bool isClear = fits->isClear;
    kept.erase(fits);
    if (isClear) return;
    std::ranges::fill(m_erased.values, 0);
    m_bitmap->Fill({});
}

ScratchMask::~ScratchMask() {
    if (!Runtime::Exists() || !m_bitmap) return;
    std::vector<KeptMasks::Kept>& kept = Slot<KeptMasks>().kept;
    kept.insert(kept.begin(), {std::move(m_erased), std::move(m_bitmap), m_filledWith == 0});
    if (kept.size() > KeptMasks::kKept) kept.pop_back();
}

void ScratchMask::CountOnlyOpaque(const SpritePtr& cover, float cutOff) {
    m_counted = Coverage::Of(cover, m_erased.width, m_erased.height);
    m_countedPixels = m_erasedSum = 0;
    for (int y = 0; y < m_counted.height; ++y) {
        std::uint8_t* counts = m_counted.Row(y);
        for (int x = 0; x < m_counted.width; ++x) {
            counts[x] = counts[x] > cutOff * kFull;
            m_countedPixels += counts[x];
            m_erasedSum += counts[x] * m_bitmap->At(x, y).a;
        }
    }
}

void ScratchMask::Stamp(const Coverage& brush, Vec2 centre, Blend blend) {
    const int left = RoundToInt(centre.x - brush.width / 2.f);
    const int top = RoundToInt(centre.y - brush.height / 2.f);
    const PixelRect area =
        PixelRect{left, top, left + brush.width, top + brush.height}.Intersection(m_bitmap->Bounds());
    if (area.IsEmpty()) return;
    m_filledWith.reset();

    const auto blendRow = blend == Blend::Add ? BlendRow<Blend::Add> : BlendRow<Blend::Subtract>;
    for (int y = area.top; y < area.bottom; ++y) {
        blendRow(m_erased.Row(y) + area.left, brush.Row(y - top) + (area.left - left), area.Width());
    }
    m_touched = m_touched.Union(area);
}

void ScratchMask::Flush() {
    const PixelRect area = std::exchange(m_touched, {});
    if (area.IsEmpty()) return;

    const bool everyPixelCounts = m_counted.values.empty();
    for (int y = area.top; y < area.bottom; ++y) {
        m_erasedSum +=
            everyPixelCounts ? CarryOver<true>(y, area.left, area.right) : CarryOver<false>(y, area.left, area.right);
    }
    m_bitmap->MarkChanged(area);
}

/// Shows a part of a row as it is rubbed away, and tells how much more it is.
template <bool kEveryPixelCounts>
int ScratchMask::CarryOver(int y, int left, int right) {
    const std::uint8_t* erased = m_erased.Row(y);
    const std::uint8_t* counted = kEveryPixelCounts ? nullptr : m_counted.Row(y);
    Rgba* shown = &m_bitmap->At(0, y);
    int gain = 0;
    for (int x = left; x < right; ++x) {
        gain += (erased[x] - shown[x].a) * (kEveryPixelCounts ? 1 : counted[x]);
        shown[x].a = erased[x];
    }
    return gain;
}

void ScratchMask::Fill(bool erased) {
    const std::uint8_t value = erased ? kFull : 0;
    // A card's mask is cleared as it is first shown, which would otherwise have the whole cover made again.
    if (m_filledWith == value) return;
    m_filledWith = value;
    std::ranges::fill(m_erased.values, value);
    m_bitmap->Fill({.a = value});
    m_erasedSum = m_countedPixels * value;
    m_touched = {};
}

float ScratchMask::ErasedShare() const {
    return m_countedPixels > 0 ? static_cast<float>(double(m_erasedSum) / (double(m_countedPixels) * kFull)) : 0;
}

}  // namespace Torvane::SDK

/*
 * Prepares pictures to be drawn smaller by bilinear sampling without skipped pixels or dark
 * fringes. PixelsToSample takes a sprite's pixels, HalvingsFor says how often to pass them through
 * Halved, and Resized reaches an exact size in one go instead. Both reductions weight colour by
 * opacity and end by spreading the edges, since their averages leave fully clear pixels without a
 * colour.
 */
#include "platform/draw/Filtering.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

/// Bilinear sampling reads two pixels each way, so it serves up to about two of them to an output pixel.
constexpr float kMaxPixelsPerSample = 2.1f;

// Colour counts by opacity, and both divisions round to nearest. One opaque pixel with red 200
// among three clear ones gives red (200 * 255 + 127) / 255 = 200 and alpha (255 + 2) / 4 = 64.
// Four clear pixels return early, which avoids dividing by zero.
Rgba Average(Rgba p, Rgba q, Rgba r, Rgba s) {
    const unsigned alpha = p.a + q.a + r.a + s.a;
    if (alpha == 0) return {};
    const auto weighted = [&](std::uint8_t Rgba::*channel) {
        const unsigned sum = p.*channel * p.a + q.*channel * q.a + r.*channel * r.a + s.*channel * s.a;
        return static_cast<std::uint8_t>((sum + alpha / 2) / alpha);
    };
    return {weighted(&Rgba::r), weighted(&Rgba::g), weighted(&Rgba::b), static_cast<std::uint8_t>((alpha + 2) / 4)};
}

/// The source pixels that one pixel of the result covers: the first, and the share of each from it on.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// The weights of each span add up to 1, but for rounding. From 5 pixels to 2 the scale is 2.5: the
// first span starts at 0 with 0.4, 0.4, 0.2, the second at 2 with 0.2, 0.4, 0.4. `count` must be
// above zero.
std::vector<Span> Spans(int sourceCount, int count) {
    const double scale = static_cast<double>(sourceCount) / count;
    std::vector<Span> spans(count);
    for (int i = 0; i < count; ++i) {
        const double start = i * scale;
        // Capped, so that a rounding error cannot take the last span past the source's end.
        const double end = std::min<double>(sourceCount, start + scale);
        Span& span = spans[i];
        span.first = static_cast<int>(start);
        for (int pixel = span.first; pixel < end; ++pixel) {
            const double covered = std::min<double>(end, pixel + 1) - std::max<double>(start, pixel);
            span.weights.push_back(static_cast<float>(covered / scale));
        }
    }
    return spans;
}

/// Colour weighted by opacity, so that clear pixels lend none of theirs.
struct Weighted {
    float r = 0, g = 0, b = 0, a = 0;

    void Add(Rgba pixel, float weight) {
        const float opacity = pixel.a * weight;
        r += pixel.r * opacity;
        g += pixel.g * opacity;
        b += pixel.b * opacity;
        a += opacity;
    }
    // The other sum already carries its opacity, so only the weight is applied here.
    void Add(const Weighted& other, float weight) {
        r += other.r * weight;
        g += other.g * weight;
        b += other.b * weight;
        a += other.a * weight;
    }
    Rgba Pixel() const {
        if (a <= 0) return {};
        const auto channel = [&](float sum) {
            return static_cast<std::uint8_t>(std::clamp(sum / a + 0.5f, 0.f, 255.f));
        };
        // Alpha is not divided, as the weights already add up to 1.
        return {channel(r), channel(g), channel(b), static_cast<std::uint8_t>(std::clamp(a + 0.5f, 0.f, 255.f))};
    }
};

}  // namespace

Bitmap PixelsToSample(const Sprite& sprite, bool grey) {
    Bitmap pixels = sprite.CopyPixels();
    // Before the spreading, so that clear pixels take on the grey colours.
    if (grey) TurnGrey(pixels);
    if (!sprite.LiveBitmap() && !sprite.HasSpreadEdges()) SpreadEdges(pixels);
    return pixels;
}

// With 1000 pixels shown 100 wide the limit is 210: 1000, 500 and 250 exceed it and 125 does not,
// so the answer is 3.
int HalvingsFor(int pixelWidth, float shownWidth) {
    int halvings = 0;
    while (halvings < kMaxHalvings && (pixelWidth >> halvings) > shownWidth * kMaxPixelsPerSample) ++halvings;
    return halvings;
}

int HalvingsFor(const Batch& batch, int pixelWidth, float outputScale) {
    // The batch must have a sprite; one of plain colour has none to ask.
    if (batch.sprite->LiveBitmap()) return 0;
    return HalvingsFor(pixelWidth, ShownWidth(batch, outputScale));
}

float ShownWidth(const Batch& batch, float outputScale) {
    return batch.sprite->Size().x * batch.brush.scale * outputScale;
}

Bitmap Halved(const Bitmap& source) {
    const int lastX = source.Width() - 1;
    const int lastY = source.Height() - 1;
    // Rounds up: 5 pixels become 3, and 1 stays 1. The source must not be empty.
    Bitmap half(lastX / 2 + 1, lastY / 2 + 1);
    for (int y = 0; y < half.Height(); ++y) {
        const Rgba* upper = &source.At(0, 2 * y);
        const Rgba* lower = &source.At(0, std::min(2 * y + 1, lastY));
        Rgba* out = &half.At(0, y);
        for (int left = 0; left <= lastX; left += 2) {
            // In an odd width the last column is paired with itself, as the last row is above.
            const int right = left + (left < lastX);
            *out++ = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    SpreadEdges(half);
    return half;
}

Bitmap Resized(const Bitmap& source, int width, int height) {
    const std::vector<Span> columns = Spans(source.Width(), width);
    const std::vector<Span> rows = Spans(source.Height(), height);
    // Across first, into a row for each of the source's, then down.
    std::vector<Weighted> across(static_cast<std::size_t>(width) * source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        const Rgba* line = &source.At(0, y);
        for (int x = 0; x < width; ++x) {
            const Span& span = columns[x];
            Weighted& sum = across[static_cast<std::size_t>(y) * width + x];
            for (std::size_t i = 0; i < span.weights.size(); ++i) sum.Add(line[span.first + i], span.weights[i]);
        }
    }
    Bitmap resized(width, height);
    for (int y = 0; y < height; ++y) {
        const Span& span = rows[y];
        for (int x = 0; x < width; ++x) {
            // The sums stay unrounded floats through both passes, so rounding to bytes happens
            // once.
            Weighted sum;
            for (std::size_t i = 0; i < span.weights.size(); ++i) {
                sum.Add(across[(span.first + i) * width + x], span.weights[i]);
            }
            resized.At(x, y) = sum.Pixel();
        }
    }
    SpreadEdges(resized);
    return resized;
}

// The area must lie within the source, as rows are copied without clamping.
Bitmap Cropped(const Bitmap& source, const PixelRect& area) {
    if (source.IsWhiteInk()) return source.Widened(area);
    Bitmap part(area.Width(), area.Height());
    for (int y = 0; y < part.Height(); ++y) {
        std::copy_n(&source.At(area.left, area.top + y), part.Width(), &part.At(0, y));
    }
    return part;
}

void TurnGrey(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.Pixels()) pixel = pixel.Greyed();
}

}  // namespace platform

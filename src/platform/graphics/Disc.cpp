/*
 * Paints a white disc of radius 24 in the middle of a 64-pixel square, once, as the object is
 * made.
 */
#include "platform/graphics/Disc.h"

#include "platform/draw/Bitmap.h"

namespace platform {

Disc::Disc() {
    constexpr int kSide = 64;
    constexpr float kRadius = kSide * kShare / 2;
    Bitmap pixels(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float inside = kRadius - Length(Vec2(x, y) + 0.5f - kSide / 2.f);
            // Alpha is 0.5 on the radius and reaches 1 and 0 one pixel to either side.
            pixels.At(x, y) = Rgba::From(kWhite.WithAlpha(inside / 2 + 0.5f));
        }
    }
    sprite = Sprite::FromBitmap("disc", std::move(pixels));
}

}  // namespace platform

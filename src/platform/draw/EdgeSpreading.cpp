#include "platform/draw/EdgeSpreading.h"

namespace platform {
namespace {

Rgba Hidden(Rgba pixel) {
    pixel.a = 0;
    return pixel;
}

/// Wherever a pixel with a colour meets one without along a row or column, the latter takes it, staying clear.
template <class HasColor>
void SpreadColor(Rgba* line, int count, int stride, HasColor hasColor) {
    bool previousHad = hasColor(line[0]);
    for (int i = stride; i < count * stride; i += stride) {
        const bool has = hasColor(line[i]);
        if (has && !previousHad) line[i - stride] = Hidden(line[i]);
        if (!has && previousHad) line[i] = Hidden(line[i - stride]);
        previousHad = has;
    }
}

}  // namespace

void SpreadEdges(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        SpreadColor(&bitmap.At(0, y), bitmap.Width(), 1, [](Rgba pixel) { return pixel.a != 0; });
    }
    // What the rows have just coloured counts too, which reaches the diagonal neighbours.
    for (int x = 0; x < bitmap.Width(); ++x) {
        SpreadColor(&bitmap.At(x, 0), bitmap.Height(), bitmap.Width(), [](Rgba pixel) { return pixel != Rgba{}; });
    }
}

}  // namespace platform

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/DrawList.h"

namespace platform {

/// Draws the list as a graphics card would, with neither window nor renderer. SDL's software renderer is no use
/// for this: it does not filter triangles' pictures and leaves seams between them.
Bitmap Screenshot(const DrawList& list, Vec2 outputSize = kDesignSize);
/// Paints one list after another into a kept picture as the window does, only where each differs from the last.
class Screenshots {
public:
    explicit Screenshots(glm::ivec2 size);
    ~Screenshots();

    /// `shown` is the list painted last.
    const Bitmap& Changes(const DrawList& shown, const DrawList& list);
    const Bitmap& Whole(const DrawList& list);

private:
    struct Cache;

    /// Everywhere without a region.
    const Bitmap& Paint(const DrawList& list, const std::optional<std::vector<PixelRect>>& region);

    std::unique_ptr<Cache> m_cache;
    Bitmap m_kept;
};

}  // namespace platform

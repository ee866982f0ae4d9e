#pragma once

#include <functional>
#include <vector>

#include "platform/draw/DrawList.h"

namespace platform {

/// Tells whether every pixel of a picture is opaque, or false when that is not known yet.
using OpacityOf = std::function<bool(const Batch& batch)>;

/// For each batch of `list`, whether it is wholly covered by opaque upright rectangles drawn after it, so that
/// painting it changes no pixel of the output. An opaque rectangle is drawn at full opacity with normal blending, in
/// plain colour or from a picture that `opaque` tells is opaque throughout.
std::vector<bool> HiddenBatches(const DrawList& list, const Letterbox& letterbox, const OpacityOf& opaque);

}  // namespace platform

#pragma once

#include <functional>
#include <string>

#include "frame/view/UIScrollView.h"

namespace Torvane::SDK {

/// Fills a row with the entry at an index; false when there is no such entry.
using RowFiller = std::function<bool(platform::Node& row, std::size_t index)>;

/// Makes the part "Scroll View" of `owner` a column of copies of `rowTemplate`. A row without an entry is hidden.
UIScrollView* SetUpRowList(platform::Component& owner, const std::string& rowTemplate, platform::Vec2 cellSize,
                           const RowFiller& fill);

}  // namespace Torvane::SDK

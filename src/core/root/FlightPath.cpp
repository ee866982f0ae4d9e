/*
 * Reads a flight path's coordinates from its template attribute and keeps them as points, x before
 * y: "0 0 3 4" becomes (0, 0) and (3, 4).
 */
#include "core/root/FlightPath.h"

#include "platform/resources/Attributes.h"

namespace Torvane::SDK {

void FlightPath::Configure(const platform::Attributes& attributes) {
    const std::vector<float> numbers = attributes.Numbers("points");
    if (numbers.empty() || numbers.size() % 2 != 0) attributes.Fail("points", "takes one or more pairs of numbers");
    for (std::size_t i = 0; i < numbers.size(); i += 2) m_points.emplace_back(numbers[i], numbers[i + 1]);
}

}  // namespace Torvane::SDK

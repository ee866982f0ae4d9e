#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// The way that the floating gift takes across the screen. In a template: `<FlightPath points="x y x y …"/>`.
class FlightPath final : public platform::Component {
public:
    /// In world units; at least one.
    const std::vector<platform::Vec2>& Points() const { return m_points; }

private:
    void Configure(const platform::Attributes& attributes) override;

    std::vector<platform::Vec2> m_points;
};

}  // namespace Torvane::SDK

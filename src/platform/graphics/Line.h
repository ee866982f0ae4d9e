#pragma once

#include <vector>

#include "platform/scene/Graphic.h"

namespace platform {

/// A polyline with round joins and ends. Points and width are world units, wherever its node is.
class Line : public Graphic {
public:
    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points) { m_points = std::move(points); }
    void AddPoint(Vec2 point) { m_points.push_back(point); }
    void Clear() { m_points.clear(); }

    float Width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }

    /// At the first and the last point; both are multiplied by the graphic's colour.
    Color StartColor() const { return m_startColor; }
    Color EndColor() const { return m_endColor; }
    void SetColors(Color start, Color end);

    void Draw(DrawList& list, const Placement& placement) override;

protected:
    void Configure(const Attributes& attributes) override;

private:
    std::vector<Vec2> m_points;
    float m_width = 0.25f;
    Color m_startColor;
    Color m_endColor;
};

}  // namespace platform

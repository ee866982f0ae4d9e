#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Node.h"

namespace platform {

class DrawList;

/// Where a node is on the screen in this frame. Screen measures are design pixels from the top left.
struct Placement {
    /// From the node's own coordinates to the screen.
    Affine toScreen;
    /// From world units to the screen, as the node's camera sees it.
    Affine worldToScreen;
    /// The node's rectangle in its own coordinates.
    Rect rect;
    Rect clip;
    /// The product of the alphas from the root down.
    float alpha = 1;
};

/// A component that draws.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    bool IsGrey() const { return m_grey; }
    void SetGrey(bool grey) { m_grey = grey; }

    virtual void Draw(DrawList& list, const Placement& placement) = 0;
    /// The size that its content asks for, in design pixels.
    virtual Vec2 PreferredSize() { return GetNode()->Size(); }

protected:
    void Configure(const Attributes& attributes) override;

private:
    Color m_color;
    bool m_grey = false;
};

}  // namespace platform

#pragma once

#include <optional>
#include <vector>

#include "game/board/DotCtrl.h"

namespace platform {
class Line;
}

namespace Lumo {

/// The link that the player is drawing: its dots, the line through them, and the preview of what they would become.
class Link : public platform::Component {
public:
    /// The first dot, an equal one beside the last, or one of those that is linked already.
    bool Accepts(const BaseDot& dot) const;
    /// Makes the dot the last: a new one is appended, and one that is linked already cuts the link back to it.
    void Reach(DotCtrl* dot);
    /// In world units: where the line runs on to from the last dot.
    void SetOpenEnd(platform::Vec2 position) { m_openEnd = position; }
    void Clear();

    /// In the order in which they were linked.
    const std::vector<DotCtrl*>& Dots() const { return m_linkDots; }
    int Length() const { return static_cast<int>(m_linkDots.size()); }

private:
    void Awake() override;
    /// Linked dots may still fall or be turned over, so what shows them follows each frame.
    void LateUpdate() override;

    void CutTo(int length);
    void ShowPreview();

    /// The pool keeps every dot for the run.
    std::vector<DotCtrl*> m_linkDots;
    std::optional<platform::Vec2> m_openEnd;
    platform::Line* m_lineRenderer = nullptr;
    DotCtrl* m_tempDot = nullptr;
};

}  // namespace Lumo

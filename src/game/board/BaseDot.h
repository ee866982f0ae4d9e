#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
}

namespace Lumo {

struct DotInfo {
    std::string displayNumber;
    /// See NumberOf.
    std::int64_t number = 2;
    int pow = 1;
    /// The row and the column of its cell.
    int x = 0;
    int y = 0;
};

/// A dot's power, its glow and its movements. It tells its delegate what the pointer does on its collider.
class BaseDot : public platform::Component {
public:
    class Delegate {
    public:
        virtual void OnCellMouseDown(BaseDot* cell) = 0;
        virtual void OnCellMouseEnter(BaseDot* cell) = 0;
        virtual void OnCellMouseExit(BaseDot* cell) = 0;
        /// Every frame while the press lasts, in world units.
        virtual void OnCellMouseDrag(platform::Vec2 pos) = 0;
        /// From the dot on which the press began.
        virtual void OnCellMouseUp(BaseDot* cell) = 0;

    protected:
        ~Delegate() = default;
    };

    virtual void UpOrderTemporary() {}
    /// Kept within 1 to kHighestPow.
    virtual void SetPow(int num);
    void SetPow(int num, int x, int y);
    void SetRow(int x) { m_info.x = x; }

    const DotInfo& GetInfo() const { return m_info; }
    platform::Color GetColor() const;
    /// The delegate must outlive the dot.
    void SetDelegate(Delegate* delegate) { m_delegate = delegate; }

    /// For what lies over the dot and lets a link pass through.
    void OnMouseEnter();
    void OnMouseExit();

    // Positions are world units. Each movement takes over from an earlier one of its kind.

    /// Swells to `scale` and back, in a flash of its glow.
    void Shake(float scale);
    /// With a delay, it stays out of sight until it starts.
    void FallTo(float posY, float seconds, float delay = 0);
    /// Shrinks on the way, out of the pointer's reach.
    void FlyTo(platform::Vec2 target, float seconds);
    /// Turns edge-on and back.
    void Flip(float delay);
    /// Ends every movement, and what it did to the dot's shape.
    void Rest();

protected:
    void Awake() override;

    DotInfo m_info;

private:
    /// Looked up on use, since a dot may be given its power before it first wakes.
    platform::Image* Glow() const;
    void HideGlow();

    Delegate* m_delegate = nullptr;
    platform::Tween m_move;
    platform::Tween m_swell;
    platform::Tween m_flash;
    platform::Tween m_flip;
};

}  // namespace Lumo

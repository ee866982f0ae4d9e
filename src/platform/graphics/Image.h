#pragma once

#include <memory>

#include "platform/draw/Sprite.h"
#include "platform/scene/Graphic.h"

namespace platform {

class MaskedPicture;

enum class FillMethod { Linear, Radial };
enum class Side { Left, Right, Bottom, Top };

constexpr Side Opposite(Side side) {
    return static_cast<Side>(static_cast<int>(side) ^ 1);
}

/// A picture that is a column of equal cells, seen through a window that scrolls round it: a reel, a rolling digit.
struct Strip {
    /// 0 for a picture that is no strip.
    int cells = 0;
    /// How many cells high the window is. At offset 0 it is centred on the first cell.
    float window = 1;
    /// The first cell is the lowest, so that a rising offset moves the picture down instead of up.
    bool fromBottom = false;
};

/// A picture over its node's rectangle, nine-sliced if the picture has a border; without one, plain colour.
class Image : public Graphic {
public:
    explicit Image(SpritePtr sprite = nullptr);
    ~Image() override;

    const SpritePtr& GetSprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite);
    /// Gives the node the picture's own size.
    void SetNativeSize();
    /// The picture is shown whole and undistorted, in the middle of the rectangle.
    void SetKeepAspect(bool keep) { m_keepAspect = keep; }
    /// Adds its light to what lies under it.
    void SetAdditive(bool additive) { m_additive = additive; }

    /// The share that is shown, kept within 0 to 1. A sliced picture gets shorter and keeps its ends; others are cut.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    /// The side that a linear fill grows from, or that a radial one starts at.
    Side FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(Side origin) { m_fillOrigin = origin; }
    void SetFillClockwise(bool clockwise) { m_clockwise = clockwise; }

    const Strip& GetStrip() const { return m_strip; }
    void SetStrip(Strip strip) { m_strip = strip; }
    /// The strip's `_Number`, in turns: n / cells shows cell n, and only the fraction counts.
    float StripOffset() const { return m_stripOffset; }
    void SetStripOffset(float turns) { m_stripOffset = turns; }

    /// Hides the picture as far as the mask is opaque, and follows the changes marked on it. The mask, of any size,
    /// lies over the whole picture with its first row at the top. Null takes it off. A masked picture is not sliced.
    void SetMask(std::shared_ptr<const Bitmap> mask);

    void Draw(DrawList& list, const Placement& placement) override;
    Vec2 PreferredSize() override;

protected:
    void Configure(const Attributes& attributes) override;

private:
    Vec2 NativeSize() const;
    const SpritePtr& ShownSprite(float outputWidth);

    SpritePtr m_sprite;
    bool m_keepAspect = false;
    bool m_additive = false;
    float m_borderScale = 1;

    float m_fillAmount = 1;
    FillMethod m_fillMethod = FillMethod::Linear;
    Side m_fillOrigin = Side::Left;
    bool m_clockwise = true;

    Strip m_strip;
    float m_stripOffset = 0;

    std::shared_ptr<const Bitmap> m_mask;
    std::unique_ptr<MaskedPicture> m_masked;
};

}  // namespace platform

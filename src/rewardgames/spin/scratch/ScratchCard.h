#pragma once

#include <array>
#include <optional>

#include "platform/base/Signal.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"
#include "rewardgames/spin/scratch/ScratchMask.h"

namespace platform {
struct Pointer;
}

namespace Torvane::SDK {

class EraseProgress;

/// Rubs the picture of a cover away under the mouse and the fingers. Its owner sets it up before enabling it.
class ScratchCard final : public platform::Component {
public:
    /// Divides the mask's size and the number of stamps along a stroke.
    enum class Quality { High = 1, Medium = 2, Low = 4 };
    enum class ScratchMode { Erase, Restore };

    /// The mouse and nine fingers; further fingers are ignored.
    static constexpr int TouchMaxCount = 10;

    /// The node whose image is erased; the component's own unless it is set.
    platform::Ref<platform::Node> Surface;
    Quality RenderTextureQuality = Quality::High;
    /// The brush, which rubs as strongly as it is opaque.
    platform::SpritePtr Eraser;
    platform::Vec2 BrushScale{1, 1};
    /// For a cover with clear areas: only its pixels that are more opaque than this count towards the erased share.
    std::optional<float> CutOff;

    /// While it is set, the cover reads no input and draws nothing.
    bool pause = false;
    /// Runs when a resting pointer stamps a hole and the erased share has changed since the last such call.
    platform::Action scratchHole;

    ScratchMode Mode() const { return m_mode; }
    void SetMode(ScratchMode mode) { m_mode = mode; }
    bool IsScratching() const;
    void Pause(bool paused) { pause = paused; }
    /// Null until the component has first run.
    const ScratchMask* RenderTexture() const { return m_mask ? &*m_mask : nullptr; }

    /// Erases the whole cover.
    void FillInstantly();
    /// Brings the whole cover back.
    void ClearInstantly();
    /// Forgets the pointers, and brings the cover back in the next frame that is not paused.
    void Clear();
    /// The same with a new mask, of the quality and for the brush and picture that are set now.
    void Reset();

private:
    /// Positions are in the cover's pixels from its bottom left.
    struct PointerSlot {
        platform::Vec2 eraseStartPosition{};
        platform::Vec2 eraseEndPosition{};
        bool isScratching = false;
        /// Points are taken in turn as the start and as the end of a stroke.
        bool isStartPosition = true;
        /// The press began on a window that lies over the cover's.
        bool isBlocked = false;
    };

    void OnEnable() override;
    void Update() override;

    void CreateMask();
    void Read(const platform::Pointer& pointer);
    bool IsCoveredAt(platform::Vec2 screen) const;
    void AddPoint(PointerSlot& slot, platform::Vec2 screen);
    void ScratchHole(platform::Vec2 position);
    void ScratchLine(platform::Vec2 start, platform::Vec2 end);
    void Stamp(platform::Vec2 position);
    int Divisor() const { return static_cast<int>(RenderTextureQuality); }

    ScratchMode m_mode = ScratchMode::Erase;
    std::optional<ScratchMask> m_mask;
    Coverage m_brush;
    std::array<PointerSlot, TouchMaxCount> m_slots;

    platform::Vec2 imageSize{};
    bool isFirstFrame = true;
    /// The erased share when `scratchHole` was last due.
    float progress = 0;
    platform::Ref<EraseProgress> ep;
};

}  // namespace Torvane::SDK

#pragma once

#include <array>

#include "frame/view/BaseWidget.h"
#include "platform/draw/Sprite.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
}

namespace Torvane::SDK {

/// One reel: a strip of eight symbols behind the window of its node's image. Offsets are in turns of the strip.
class SlotItem final : public BaseWidget {
public:
    static constexpr int kSymbols = 8;
    /// Entry n - 1 is the offset that puts symbol n on the pay line.
    using StopTable = std::array<float, kSymbols>;

    /// Rests the reel on a random symbol.
    void Init(platform::SpritePtr texture, const StopTable& table);
    /// Spins at an even speed until it is stopped.
    void LoopScroll(float delay);
    /// Runs out onto `symbol`, counted from 1. `delay` counts twice: before the run-out, and in its length.
    void ScorllSlot(int symbol, float delay, platform::Action callback = {});
    /// Breaks the spin off, also one that has not started yet, and moves on to the next symbol.
    void KillTween();

private:
    void Awake() override;
    void EndLoop();
    platform::Tween ScrollTo(float offset, float seconds);

    platform::Image* mImage = nullptr;
    StopTable iconPositions{};
    /// The same offsets, ascending.
    StopTable posList{};
    platform::Job m_loopStart;
    platform::Tween tween;
};

}  // namespace Torvane::SDK

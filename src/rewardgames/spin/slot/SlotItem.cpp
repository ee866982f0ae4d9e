/*
 * Turns one reel by moving the strip offset of its image. LoopScroll starts an endless loop, and
 * ScorllSlot or KillTween ends it; both hand over through ScrollTo. Only the fraction of an offset
 * decides what shows, so whole turns can be added or dropped freely. Init needs the image that
 * Awake fetches, and the other methods need the stops that Init stores.
 */
#include "rewardgames/spin/slot/SlotItem.h"

#include <algorithm>
#include <cmath>

#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/log/TvDebug.h"
#include "platform/graphics/Image.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

/// Of one pass of the loop, and of a run-out.
constexpr float kTurns = 10;
constexpr float kSecondsPerTurn = 0.3f;
constexpr float kStopSoundLead = 0.3f;
constexpr float kSnapSeconds = 0.1f;

}  // namespace

void SlotItem::Awake() {
    mImage = GetNode()->Get<Image>();
}

void SlotItem::Init(SpritePtr texture, const StopTable& table) {
    mImage->SetSprite(std::move(texture));
    mImage->SetStripOffset(table[TheRandom().Below(0, kSymbols)]);
    iconPositions = table;
    posList = table;
    std::ranges::sort(posList);
}

void SlotItem::LoopScroll(float delay) {
    m_loopStart = DelayRun(delay, [this] {
        const float from = mImage->StripOffset();
        const auto show = [this](float offset) { mImage->SetStripOffset(offset); };
        // Each pass covers ten whole turns in 3 seconds, so starting over at `from` shows no jump.
        tween = TweenValue(this, from, from + kTurns, kTurns * kSecondsPerTurn, show);
        tween.Eased(Ease::Linear).Looped(kEndless);
    });
}

void SlotItem::ScorllSlot(int symbol, float delay, Action callback) {
    // `at` throws for a symbol outside 1 to 8.
    const float stop = iconPositions.at(symbol - 1);
    // The offset is rounded to whole turns so that the target keeps the fraction of the stop. With
    // a stop of -0.25 and an offset of 3.4, the target is -0.25 + 10 + 3 = 12.75.
    const float target = stop + kTurns + RoundToInt(mImage->StripOffset());
    TvDebug::LogFormat("SlotItem->num = {0}  value = {1}  newNum = {2}", ColorType::Slot, symbol, stop, target);

    const float seconds = (stop + kTurns) * kSecondsPerTurn + delay;
    ScrollTo(target, seconds).Delayed(delay).OnComplete([this, target, callback = std::move(callback)] {
        if (target >= 1) mImage->SetStripOffset(target - 1);
        Call(callback);
    });
    After(Seconds(delay + seconds - kStopSoundLead), [] { TvAudio::Ins().Play2DSound(TvAudioRes::GameSlotStop()); });
}

void SlotItem::KillTween() {
    // Has to be read before EndLoop, which kills the tween.
    const bool wasTurning = tween.IsActive();
    EndLoop();
    if (!wasTurning) return;

    const float offset = mImage->StripOffset();
    // Brings the offset into -1 up to 0 for the search. An offset of 12.3 gives -0.7; if the next
    // stop is -0.6, the reel runs on to 12.4.
    const float place = offset - std::floor(offset) - 1;
    const auto next = std::ranges::lower_bound(posList, place);
    if (next != posList.begin() && next != posList.end()) ScrollTo(offset + (*next - place), kSnapSeconds);
}

void SlotItem::EndLoop() {
    m_loopStart.Cancel();
    tween.Kill();
}

/// Takes over from the loop, wherever that has got to when the tween starts.
Tween SlotItem::ScrollTo(float offset, float seconds) {
    // The inner function runs when the tween starts, so the loop goes on turning through a delay,
    // and `from` is read only after the loop has ended.
    return Tween(this, seconds, [this, offset]() -> Tween::Pose {
        EndLoop();
        return [this, offset, from = mImage->StripOffset()](double share) {
            mImage->SetStripOffset(std::lerp(from, offset, static_cast<float>(share)));
        };
    });
}

}  // namespace Torvane::SDK

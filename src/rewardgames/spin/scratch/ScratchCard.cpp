/*
 * Turns pointer input into stamps on a ScratchMask that is set on the cover's image. OnEnable
 * finds that image and builds the mask and the brush; without a mask Update does nothing. Update
 * reads the pointers into their slots, stamps a hole or a line for each slot in use, and flushes
 * once at the end, so that the picture and the erased share change together. EraseProgress
 * measures that share, and ScratchHole compares its figure with the last one to decide whether
 * `scratchHole` is due.
 */
#include "rewardgames/spin/scratch/ScratchCard.h"

#include <algorithm>

#include "platform/graphics/Image.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Stage.h"
#include "platform/text/Numbers.h"
#include "rewardgames/spin/scratch/EraseProgress.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

/// Two points this close are a pointer at rest.
constexpr float kRestDistance = 1e-5f;
/// In the cover's pixels, and beyond any screen. It bounds the stamps of one stroke.
constexpr float kFarthestPoint = 8192;

}  // namespace

bool ScratchCard::IsScratching() const {
    return std::ranges::any_of(m_slots, &PointerSlot::isScratching);
}

void ScratchCard::FillInstantly() {
    if (m_mask) m_mask->Fill(true);
}

void ScratchCard::ClearInstantly() {
    if (m_mask) m_mask->Fill(false);
}

void ScratchCard::Clear() {
    isFirstFrame = true;
    // Dropping `isScratching` makes the next point start afresh. `isBlocked` is kept because it is
    // decided only at the press: a pointer still held since a press on a window above must stay
    // ignored.
    for (PointerSlot& slot : m_slots) slot = {.isStartPosition = slot.isStartPosition, .isBlocked = slot.isBlocked};
}

void ScratchCard::Reset() {
    if (m_mask) CreateMask();
    Clear();
}

void ScratchCard::OnEnable() {
    // Enabling again keeps the mask and what is rubbed away. `imageSize` is not read again either,
    // so Reset builds its new mask from the same size.
    if (m_mask) return;
    ep = GetNode()->Get<EraseProgress>();
    if (!Surface) Surface = GetNode();
    if (!Surface->Get<Image>()) return Log::Error("Can't find Renderer or RectTransform Component!");
    imageSize = Surface->Size();
    CreateMask();
}

void ScratchCard::CreateMask() {
    // At Medium a length of 301 gives 150.5, cut to 150 pixels; the minimum of 1 keeps a tiny
    // cover or brush from having no pixels at all.
    const auto pixels = [this](float length) { return std::max(TruncateToInt(length / Divisor()), 1); };
    Image* cover = Surface->Get<Image>();
    m_mask.emplace(pixels(imageSize.x), pixels(imageSize.y));
    if (CutOff && cover->GetSprite()) m_mask->CountOnlyOpaque(cover->GetSprite(), *CutOff);
    cover->SetMask(m_mask->GetBitmap());

    if (!Eraser) return;
    const Vec2 stampSize = Eraser->Size() * BrushScale;
    m_brush = Coverage::Of(Eraser, pixels(stampSize.x), pixels(stampSize.y));
}

void ScratchCard::Update() {
    if (pause || !m_mask || !Surface) return;

    for (const Pointer& pointer : TheInput().Pointers()) Read(pointer);
    // Comes before the stamps, or it would wipe this frame's strokes. It also undoes a
    // FillInstantly that was called while the flag was set.
    if (std::exchange(isFirstFrame, false)) ClearInstantly();
    for (const PointerSlot& slot : m_slots) {
        if (!slot.isScratching) continue;
        if (Length(slot.eraseEndPosition - slot.eraseStartPosition) < kRestDistance) {
            ScratchHole(slot.eraseStartPosition);
        } else {
            ScratchLine(slot.eraseStartPosition, slot.eraseEndPosition);
        }
    }
    m_mask->Flush();
}

void ScratchCard::Read(const Pointer& pointer) {
    if (pointer.id < 0 || pointer.id >= TouchMaxCount) return;
    PointerSlot& slot = m_slots[pointer.id];

    if (pointer.phase != Pointer::Phase::Held) slot.isScratching = false;
    if (pointer.phase == Pointer::Phase::Began) {
        slot.isStartPosition = true;
        // Decided once for the whole press: a drag that begins on a window above stays blocked
        // when it reaches the cover.
        slot.isBlocked = IsCoveredAt(pointer.screen);
    }
    // The mouse rubs from the frame of its press, a finger from the next.
    const bool isMouse = pointer.id == 0;
    const bool rubs = pointer.phase == Pointer::Phase::Held || (isMouse && pointer.phase == Pointer::Phase::Began);
    if (rubs && !slot.isBlocked) AddPoint(slot, pointer.screen);
}

bool ScratchCard::IsCoveredAt(Vec2 screen) const {
    const Node* hit = TheInput().Raycast(screen);
    return hit && hit->GetAbove<Canvas>() != Surface->GetAbove<Canvas>();
}

void ScratchCard::AddPoint(PointerSlot& slot, Vec2 screen) {
    const Vec2 local = Stage::ToScreen(*Surface).Inverse() * screen - Surface->LocalRect().min;
    const Vec2 erasePosition(std::clamp(local.x, -kFarthestPoint, kFarthestPoint),
                             std::clamp(local.y, -kFarthestPoint, kFarthestPoint));

    if (slot.isStartPosition) {
        slot.eraseEndPosition = std::exchange(slot.eraseStartPosition, erasePosition);
    } else {
        slot.eraseEndPosition = erasePosition;
    }
    slot.isStartPosition = !slot.isStartPosition;
    // A pointer that was down before the slot was cleared has no earlier point to draw from.
    if (!std::exchange(slot.isScratching, true)) slot.eraseStartPosition = slot.eraseEndPosition = erasePosition;
}

void ScratchCard::ScratchHole(Vec2 position) {
    if (ep && ep->GetProgress() != progress) {
        Call(scratchHole);
        progress = ep->GetProgress();
    }
    Stamp(position);
}

void ScratchCard::ScratchLine(Vec2 start, Vec2 end) {
    // At Medium a stroke 10.7 long gives 10 / 2 = 5 stamps, 2.14 apart from `start` on; `end`
    // itself gets none. A stroke shorter than the divisor gives 0, and the loop with its division
    // is not entered.
    const int stamps = TruncateToInt(Length(end - start)) / Divisor();
    for (int i = 0; i < stamps; ++i) Stamp(start + (end - start) / float(stamps) * float(i));
}

void ScratchCard::Stamp(Vec2 position) {
    const auto blend = m_mode == ScratchMode::Erase ? ScratchMask::Blend::Add : ScratchMask::Blend::Subtract;
    // The mask's rows run from the top, so y is turned over: on a cover 200 high at Medium, (50,
    // 30) becomes (50, 170) / 2 = (25, 85).
    m_mask->Stamp(m_brush, Vec2(position.x, imageSize.y - position.y) / float(Divisor()), blend);
}

}  // namespace Torvane::SDK

/*
 * Animates a two-sided gauge from the link events that Start subscribes to. Progress compares each
 * new value with the last one, then fills or drains the segments in between one after another, on
 * both sides alike. When a full gauge drops to 0, SetReversed swaps the order and fill origins of
 * the lines for as long as the draining takes.
 */
#include "game/screens/NiceLink.h"

#include "game/common/Const.h"
#include "game/common/EventDispatcher.h"
#include "platform/graphics/Image.h"
#include "platform/tween/Tweens.h"

namespace Lumo {

using namespace platform;

namespace {

/// Where each segment begins, and where the last one ends.
constexpr std::array kBounds{0.f, 0.18f, 0.82f, 1.f};
constexpr float kChangeSeconds = 0.5f;
constexpr float kCoverAlpha = 0.3f;

float FillOf(int segment, float progress) {
    // At progress 0.5 segment 0 is full, segment 1 is at (0.5 - 0.18) / 0.64 = 0.5 and segment 2
    // is empty.
    return std::clamp((progress - kBounds[segment]) / (kBounds[segment + 1] - kBounds[segment]), 0.f, 1.f);
}

}  // namespace

int NiceLink::GetBeingLineIndex(float progress) {
    // A bound belongs to the segment that it ends: 0.18 still gives 0, 0.5 gives 1 and 0.9 gives
    // 2.
    return (progress > kBounds[1]) + (progress > kBounds[2]);
}

void NiceLink::Awake() {
    const auto linesOf = [](const Node* half) {
        return Lines{half->Find<Image>("bottom"), half->Find<Image>("side"), half->Find<Image>("top")};
    };
    m_rightLines = linesOf(Find("m_rightLines"));
    m_leftLines = linesOf(Find("m_leftLines"));
    m_cover = Find<Image>("m_cover");
}

void NiceLink::Start() {
    EventDispatcher::AddEventListener<float, Color>(Const::Event_LinkCount, {this, &NiceLink::Progress});
}

void NiceLink::Progress(float progress, Color color) {
    m_cover->GetNode()->SetActive(progress >= 1);
    m_cover->SetColor(color.WithAlpha(kCoverAlpha));

    const float previous = std::exchange(m_currentProgress, progress);
    if (progress == 0 && previous >= 1) {
        // With the arrays reversed, index 2 holds the bottom line, so the countdown from segment 2
        // below empties the bottom first and the top last.
        SetReversed(true);
        m_turningBack = After(Seconds(kChangeSeconds), [this] { SetReversed(false); });
    } else if (progress > 0) {
        SetReversed(false);
    }

    const bool shrinks = progress < previous;
    const int from = GetBeingLineIndex(previous);
    const int steps = std::abs(GetBeingLineIndex(progress) - from) + 1;
    // The steps share the half second. From 0.1 to 0.9 there are three of about 0.17 seconds; from
    // 0.9 to 0.5 there are two of 0.25, segment 2 before segment 1.
    const float stepSeconds = kChangeSeconds / steps;
    for (int step = 0; step < steps; ++step) {
        const int segment = shrinks ? from - step : from + step;
        for (Image* line : {m_rightLines[segment], m_leftLines[segment]}) {
            KillTweens(line);
            if (!shrinks) line->SetColor(color);
            FillTo(line, FillOf(segment, progress), stepSeconds).Delayed(step * stepSeconds);
        }
    }
}

void NiceLink::SetReversed(bool reversed) {
    if (std::exchange(m_isReverse, reversed) == reversed) return;
    // Otherwise a turn back that is still pending could cut short a later draining.
    m_turningBack.Cancel();
    for (Lines* lines : {&m_rightLines, &m_leftLines}) {
        std::ranges::reverse(*lines);
        for (Image* line : *lines) {
            line->SetFillOrigin(Opposite(line->FillOrigin()));
            if (reversed) continue;
            // A new link may begin before the draining has ended.
            KillTweens(line);
            line->SetFillAmount(0);
        }
    }
}

}  // namespace Lumo

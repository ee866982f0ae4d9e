#include "cashout/tasks/gift/MDGNumberScrollTool.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/graphics/Image.h"
#include "platform/tween/Tweens.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr const char* kPlaces[] = {"units", "ten", "hundred", "thousand", "tenThousand", "hundredThousand", "million"};
constexpr float kRollSeconds = 0.5f;

void Roll(Image* strip, int digit) {
    KillTweens(strip);
    // A roll that was cut short may have stopped in the strip's second turn.
    const float from = std::fmod(strip->StripOffset(), 1.0f);
    const float rest = static_cast<float>(digit) / 10;
    const auto show = [strip](float offset) { strip->SetStripOffset(offset); };
    TweenValue(strip, from, from > rest ? rest + 1 : rest, kRollSeconds, show).OnComplete([show, rest] { show(rest); });
}

}  // namespace

void MDGNumberScrollTool::Awake() {
    std::ranges::transform(kPlaces, m_digits.begin(),
                           [this](const char* place) { return Find<Image>(fmt::format("{0}Root/{0}", place)); });
}

void MDGNumberScrollTool::SetNumber(int num) {
    m_Number = num;
    int rest = std::max(num, 0);
    for (Image* strip : m_digits) {
        Roll(strip, rest % 10);
        rest /= 10;
    }
}

}  // namespace Torvane::SDK

#include "frame/timers/LeaveTimeTool.h"

#include <algorithm>

#include "frame/assets/Assets.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace Torvane::SDK {

using namespace platform;

constexpr int kLongestTime = 100 * 3600 - 1;
constexpr int kStripCells = 11;
constexpr int kLastCell = kStripCells - 1;
constexpr float kRollSeconds = 0.3f;

void LeaveTimeTool::Awake() {
    mHour = FindPair("h");
    mMinute = FindPair("m");
    mSecond = FindPair("s");
    mMaterial = Assets::Load<Sprite>("TvRaffleView/Material/number");
    mNumSps = TheResources().LoadSprites("TvRaffleView/Texture/num");
}

LeaveTimeTool::Pair LeaveTimeTool::FindPair(const std::string& prefix) const {
    return {Digit{Find<Image>(prefix + "_0")}, Digit{Find<Image>(prefix + "_1")}};
}

void LeaveTimeTool::UpdateTime(int totalSecond, bool roll) {
    // A display that has never been active has not woken yet.
    if (mNumSps.empty()) Awake();

    const int seconds = std::clamp(totalSecond, 0, kLongestTime);
    ShowPair(mSecond, seconds % 60, roll);
    ShowPair(mMinute, seconds / 60 % 60, roll);
    ShowPair(mHour, seconds / 3600, roll);
}

void LeaveTimeTool::ShowPair(Pair& pair, int value, bool roll) {
    scrollNum(pair[0], value / 10, roll);
    scrollNum(pair[1], value % 10, roll);
}

void LeaveTimeTool::scrollNum(Digit& digit, int num, bool roll) {
    Image* image = digit.image;
    digit.rolling.Kill();
    image->SetSprite(roll ? mMaterial : mNumSps.at(kLastCell - num));
    image->SetStrip({.cells = roll ? kStripCells : 0});
    if (!roll) return;

    // Zero is reached on the strip's last cell and then swapped for its first, from where the next roll starts.
    const float target = static_cast<float>(num == 0 ? kLastCell : num) / kStripCells;
    const auto setOffset = [image](float offset) { image->SetStripOffset(offset); };
    digit.rolling = TweenValue(image, image->StripOffset(), target, kRollSeconds, setOffset);
    if (num == 0) digit.rolling.OnComplete([setOffset] { setOffset(0); });
}

}  // namespace Torvane::SDK

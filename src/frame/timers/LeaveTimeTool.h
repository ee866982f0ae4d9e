#pragma once

#include <array>
#include <vector>

#include "platform/graphics/Image.h"
#include "platform/tween/Tween.h"

namespace Torvane::SDK {

/// Shows hh:mm:ss on its six child pictures "h_0", "h_1", "m_0", "m_1", "s_0" and "s_1".
class LeaveTimeTool final : public platform::Component {
public:
    /// A time outside 0 to 99:59:59 shows as the nearer of the two. With `roll` the digits roll to their values.
    void UpdateTime(int totalSecond, bool roll);

protected:
    void Awake() override;

private:
    struct Digit {
        platform::Image* image = nullptr;
        platform::Tween rolling;
    };
    /// The tens, then the units.
    using Pair = std::array<Digit, 2>;

    Pair FindPair(const std::string& prefix) const;
    void ShowPair(Pair& pair, int value, bool roll);
    void scrollNum(Digit& digit, int num, bool roll);

    Pair mHour;
    Pair mMinute;
    Pair mSecond;
    /// A strip of the digits 0 to 9 and 0 again.
    platform::SpritePtr mMaterial;
    /// The same digits one by one, from the last to the first.
    std::vector<platform::SpritePtr> mNumSps;
};

}  // namespace Torvane::SDK

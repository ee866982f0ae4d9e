#pragma once

namespace Torvane::SDK {

/// The categories of the SDK's log. The debug settings refer to them by number.
enum class ColorType {
    ViewDelegare,
    Ad,
    Statistics,
    SDKInit,
    BubbleBox,
    FloatBubble,
    AutoBubble,
    OfflineBox,
    PassBox,
    CardBox,
    PickOneBox,
    Multile,
    Achievements,
    Sigin,
    Scratch,
    Slot,
    Wheel,
    Raffle,
    ThreeDays,
    Novice,
    Fragment,
    Invite,
    Withdraw,
};

}  // namespace Torvane::SDK

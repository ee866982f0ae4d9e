#pragma once

namespace platform {

/// Each curve comes as a slow start (In), a slow end (Out) and both, in that order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the way that is covered at a share of the time: exactly 0 and 1 at the ends, beyond them on the way
/// for the Back curves.
double Progress(Ease ease, double time);

}  // namespace platform

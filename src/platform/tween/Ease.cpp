/*
 * Maps a share of time to a share of the way. SlowStart holds the formulas of the In curves alone;
 * Progress derives the other two forms by mirroring them. This relies on the order of the enum:
 * after Linear, each curve takes three values in a row, as In, Out and InOut.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// Goes a tenth of the way beyond the end.
constexpr double kOvershoot = 1.70158;

/// A fall and three rebounds, each half as long as the one before, seen backwards.
double Bounce(double t) {
    const double x = (1 - t) * 2.75;
    // Parabolas that meet at height 0, at x = 1, 2 and 2.5, so the highest one is the bounce in
    // progress.
    const auto arc = [x](double middle, double halfWidth) { return halfWidth * halfWidth - std::pow(x - middle, 2); };
    return std::max({arc(0, 1), arc(1.5, 0.5), arc(2.25, 0.25), arc(2.625, 0.125)});
}

double SlowStart(Ease curve, double t) {
    switch (curve) {
        case Ease::InSine: return 1 - std::cos(t * std::numbers::pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return std::pow(t, 4);
        case Ease::InQuint: return std::pow(t, 5);
        // 2^10 - 1 is 1023, which makes the curve run from 0 to 1.
        case Ease::InExpo: return (std::exp2(10 * t) - 1) / 1023;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InBounce: return Bounce(t);
        default: return t;
    }
}

}  // namespace

double Progress(Ease ease, double time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    // OutCubic is 8: (8 - 1) % 3 gives form 1, and 8 - 1 leads back to InCubic.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto curve = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return SlowStart(curve, time);
    if (form == 1) return 1 - SlowStart(curve, 1 - time);
    return time < 0.5 ? SlowStart(curve, 2 * time) / 2 : 1 - SlowStart(curve, 2 - 2 * time) / 2;
}

}  // namespace platform

#pragma once

#include <functional>
#include <optional>

#include "core/entrance/TvEntrance.h"
#include "core/library/AchievementData.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

/// What an entry of the facade asks before it calls its controller: is the player signed in, and is the feature on?
/// A refusal is told to the caller and then tracked.
///
///     if (kTurntableGate.Admits(viewImp)) Global::GetController<GameWheelController>().Show(Transfer(viewImp));
struct Gate {
    /// Absent where signing in is enough.
    std::optional<TvEntrance::EntranceType> entrance;
    eventGameTrack touchOff;
    /// The tracked reasons. The statistics group by these texts, so their small differences must stay.
    const char* whenSignedOut;
    const char* whenOff = "不是激励用户或强制隐藏";

    bool Admits(const DelegatePtr& viewImp) const;
    /// A refusal reaches `act` as a config with only its code.
    bool Admits(const std::function<void(const AchievementConfig&)>& act) const;

private:
    bool Check(const std::function<void(ResultType)>& refuse) const;
};

inline constexpr Gate kTurntableGate{TvEntrance::EntranceType::Turntable, eventGameTrack::Turntable_touchoff,
                                     "SDK未初始化"};
inline constexpr Gate kSignInGate{TvEntrance::EntranceType::SignIn, eventGameTrack::Checkin_beginfailed, "SDK未初始化",
                                  "非激励用户或强制隐藏"};
inline constexpr Gate kBubbleGate{TvEntrance::EntranceType::Bubble, eventGameTrack::foam_touchoff, "SDK未初始化 code:"};
inline constexpr Gate kFloatGate{TvEntrance::EntranceType::Float, eventGameTrack::hover_touchoff, "SDK未初始化 code:"};
inline constexpr Gate kPopGate{TvEntrance::EntranceType::Auto, eventGameTrack::complex_touchoff, "SDK未初始化 code:"};
inline constexpr Gate kAchievementGate{TvEntrance::EntranceType::ScoreArchivement, eventGameTrack::achievement_touchoff,
                                       "SDK未初始化", "不是激励用户"};
inline constexpr Gate kPassGate{std::nullopt, eventGameTrack::pass_touchoff, "SDK未初始化"};

/// The wrapper that every entry hands on in place of the host's delegate, which may be absent.
DelegatePtr Transfer(const DelegatePtr& viewImp);

}  // namespace Torvane::SDK

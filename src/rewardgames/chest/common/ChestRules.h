#pragma once

#include <string>
#include <string_view>

#include "core/datasource/IDataSource.h"
#include "core/server/GameRecords.h"
#include "frame/delegate/ViewDelegare.h"
#include "frame/log/ColorType.h"

/// What the games of the chest family have in common.
namespace Torvane::SDK::ChestRules {

/// How long a game stands before it shows the button that declines it.
inline constexpr float kNoThanksSeconds = 3;
inline constexpr char kNetworkToast[] = "NetWork error,please try again later";
inline constexpr float kToastSeconds = 3;

/// Why a game did not open: what its opener hears, and the reason that is tracked.
struct Refusal {
    ResultType result;
    const char* reason;
};

inline constexpr Refusal kNoGameBlock{ResultType::NetError, "网络错误"};
inline constexpr Refusal kDailyLimit{ResultType::MaxLimit, "达到最大次数"};
inline constexpr Refusal kTooSoon{ResultType::TimeNotEnough, "等待时间未到"};
inline constexpr Refusal kViewInTheWay{ResultType::UIAbstacle, "界面冲突"};

/// Tracks `touchOff` with "result" 0 and the reason, and tells `viewImp` if there is one.
void Refuse(const Refusal& refusal, const TrackValue& touchOff, DelegatePtr viewImp);

/// Whether a chest, the result dialog, the offline gift or the view `ownView` is open. Those that are get logged in
/// the name of `controller`.
bool IsViewInTheWay(std::string_view controller, ColorType category, const std::string& ownView = {});

/// `ads.reality.video`, which events carry as "ad_need"; 0 when the block does not say.
int VideoFlag(const Adv& adv);
bool NeedsVideo(const Adv& adv);
/// Whether the countdown, of which an unreadable one is 0, has run out since the game time `since`.
bool HasWaited(std::string_view countdown, double since);

/// A source for `gameCode` whose placements are `placement` followed by "_video", "_double", "_ins" and "_banner".
DataSourcePtr MakeDataSource(const std::string& gameCode, const std::string& placement);
/// Names the events of the chest and of the result dialog after a group such as "foam".
void NameChestEvents(IDataSource& dataSource, const std::string& group);
/// Only those that the result dialog tracks itself.
void NameSettleEvents(IDataSource& dataSource, const std::string& group);

/// Shows the banner until `viewImp`, if there is one, hears of a closing.
void ShowBannerUntilClosed(const DataSourcePtr& dataSource, const DelegatePtr& viewImp);

}  // namespace Torvane::SDK::ChestRules

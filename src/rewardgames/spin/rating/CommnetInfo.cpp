#include "rewardgames/spin/rating/CommnetInfo.h"

#include <algorithm>

#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/util/SDKMiniJson.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kKey[] = "comment";

DateTime Now() {
    return DateTime::FromUnixMilliseconds(TheClock().LocalMilliseconds());
}

}  // namespace

CommnetInfo CommnetInfo::Load() {
    return SDKMiniJson::Deserialize<CommnetInfo>(ThePrefs().GetString(kKey)).value_or(CommnetInfo());
}

void CommnetInfo::SaveAnswer(std::string_view datePattern) {
    date = Now().Format(datePattern);
    ++index;
    ThePrefs().SetString(kKey, SDKMiniJson::Serialize(*this));
}

int CommnetInfo::DaysSinceAnswer() const {
    return TruncateToInt(Now().DaysSince(DateTime::Parse(date).value_or(DateTime::Earliest())));
}

void CommnetInfo::TrackNumbered(const std::string& event) const {
    AppsFlyerEventTracker::TrackEvent(event + NumberText(std::clamp(index, 0, kMostPrompts - 1) + 1));
}

}  // namespace Torvane::SDK

/*
 * Holds the rules that the chest games share: refusing an opening, finding views in the way,
 * reading whether a video is due, checking countdowns, and naming placements and events. The
 * functions keep no state of their own and work on what the caller passes in, besides the open
 * views and the game clock.
 */
#include "rewardgames/chest/common/ChestRules.h"

#include "core/ads/AdAdapter.h"
#include "core/datasource/BIDataSource.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/log/TvDebug.h"
#include "frame/util/SDKMiniJson.h"
#include "frame/view/BaseView.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK::ChestRules {

using namespace platform;

void Refuse(const Refusal& refusal, const TrackValue& touchOff, DelegatePtr viewImp) {
    AppsFlyerEventTracker::Track(touchOff, {{"result", "0"}, {"reason", refusal.reason}});
    if (viewImp) viewImp->OnFailed(refusal.result);
}

bool IsViewInTheWay(std::string_view controller, ColorType category, const std::string& ownView) {
    std::vector<std::string> names{"BoxGameView", "BoxSettleView", "OfflineGameView"};
    if (!ownView.empty()) names.push_back(ownView);
    const std::vector<std::string> open = View::BaseView::CheckView(names);
    if (open.empty()) return false;
    TvDebug::Log(std::string(controller) + "->冲突界面:" + SDKMiniJson::Serialize(open), category);
    return true;
}

int VideoFlag(const Adv& adv) {
    // Both `ads` and its `reality` may be absent, and either gap gives 0, so no video.
    return adv.ads && adv.ads->reality ? adv.ads->reality->video : 0;
}

bool NeedsVideo(const Adv& adv) {
    // Only 1 asks for a video; a 2 would still be tracked as "ad_need" but open for free.
    return VideoFlag(adv) == 1;
}

bool HasWaited(std::string_view countdown, double since) {
    // With "30" and `since` at 100 this turns true at game time 130. An unreadable countdown has
    // run out at once.
    return ParseFloat(countdown).value_or(0) <= TheClock().Time() - since;
}

DataSourcePtr MakeDataSource(const std::string& gameCode, const std::string& placement) {
    return std::make_shared<BIDataSource>(gameCode, placement + "_video", placement + "_double", placement + "_ins",
                                          placement + "_banner");
}

void NameChestEvents(IDataSource& dataSource, const std::string& group) {
    // The spelling "palyable" belongs to the event names, and OnePlayView builds its own with it;
    // changing it in one place would split the events.
    dataSource.ui_uidisplay = group + "_palyableui_uidisplay";
    dataSource.ui_adclick = group + "_palyableui_adclick";
    dataSource.ui_nothanksclick = group + "_palyableui_nothanksclick";
    dataSource.ui_complete = group + "_palyableui_complete";
    dataSource.settleui_uidisplay = group + "_settleui_uidisplay";
    // Separate because the one-play games need only this part: they put their other names together
    // when tracking.
    NameSettleEvents(dataSource, group);
}

void NameSettleEvents(IDataSource& dataSource, const std::string& group) {
    dataSource.settleui_close = group + "_settleui_uiclose";
    dataSource.ui_double_click = group + "_settleui_double_click";
    dataSource.ui_double_complete = group + "_settleui_double_complete";
    dataSource.ui_double_uidisplay = group + "_settleui_double_uidisplay";
}

void ShowBannerUntilClosed(const DataSourcePtr& dataSource, const DelegatePtr& viewImp) {
    AdAdapter::ShowBanner(dataSource);
    if (viewImp) viewImp->RegistDestroyBack(&TvBannerWrapper::RemoveBanner);
}

}  // namespace Torvane::SDK::ChestRules

/*
 * Runs the bubble's cycle. Signing in or switching on auto-open fetches the activity's state, then
 * a wait leads to `ShowBubbleView`, and closing the window schedules the next wait. The cycle
 * pauses when the time is negative, the plays are used up, or there is nothing to show when the
 * wait ends.
 */
#include "cashout/pieces/TvFragmentBubbleController.h"

#include "cashout/pieces/DebrisDataManager.h"
#include "cashout/pieces/TvFragmentWebRequestManager.h"
#include "core/login/LoginUserInfo.h"
#include "frame/events/GameEventManager.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/timers/WaitTool.h"
#include "frame/view/VPath.h"

namespace Torvane::SDK {

using namespace platform;

TvFragmentBubbleController::TvFragmentBubbleController()
    : LayeredController(VPath::TvFragmentBubbleView, ViewLayer::Low) {
    GameEventManager::AddEvent(eventType::LoginABServer, {this, &TvFragmentBubbleController::OnSignedIn});
    // The activity's window sends this event as it closes, so the bubble starts a new interval
    // from then.
    GameEventManager::AddEvent(eventType::FragmentUpdate, {this, &TvFragmentBubbleController::CloseWindow});
}

void TvFragmentBubbleController::OnSignedIn() {
    // Either the setting or auto-open is enough to go on.
    if (!SDKConfigSetting::Required().fragment && !autoOpen) return;
    if (TvFragmentWebRequestManager::CheckEntrance()) StartSchedule();
}

void TvFragmentBubbleController::SetAutoOpenState(bool state) {
    // Setting the same state again must not start a second schedule. Switching on before sign-in
    // just stores the flag, which `OnSignedIn` reads later. Switching off leaves a running wait
    // alone.
    if (state == autoOpen) return;
    autoOpen = state;
    if (autoOpen && LoginUserInfo::IsSignedIn()) StartSchedule();
}

void TvFragmentBubbleController::FetchInfo(std::function<void(bool)> back) {
    TvFragmentWebRequestManager::Fragment(std::move(back), false);
}

void TvFragmentBubbleController::StartSchedule() {
    // The outcome of the fetch is ignored: after a failure the time comes from the data already
    // held.
    FetchInfo(Bind([this](bool) { Schedule(DebrisDataManager::ins().GetBubbleStartTime()); }));
}

void TvFragmentBubbleController::Schedule(int seconds) {
    DebrisDataManager::ins().GetWinBigPrizesData(false);
    // Zero is a valid time and still goes through the wait.
    if (seconds >= 0) ShowBubble(static_cast<float>(seconds));
}

void TvFragmentBubbleController::ShowBubble(float time) {
    const AdInfoData quota = DebrisDataManager::ins().GetBubbleAdInfoData();
    // With a limit of 5, a bubble is scheduled after 4 plays but not after 5.
    if (quota.adCurrent < quota.adLimit) WaitTool::Wait(time, Bind(&TvFragmentBubbleController::ShowBubbleView));
}

void TvFragmentBubbleController::ShowBubbleView() {
    const DebrisDataManager& data = DebrisDataManager::ins();
    // Checked at the end of the wait, since the state may have changed while it ran.
    if (!data.tvFragmentActiveModel || data.tvFragmentActiveModel->status != CampaignStatus::kRunning) return;
    if (!data.GetBubbleData()) return;

    const std::vector<BubbleItemData> bubbles = data.GetBubbleData()->bubbleItemDatas;
    if (bubbles.empty() || !OpenWindow()) return;
    mView->Show(bubbles[TheRandom().Below(0, static_cast<int>(bubbles.size()))]);
}

void TvFragmentBubbleController::CloseWindow() {
    Close();
    // Has to come before `Schedule`, or the wait that is added there would be removed as well.
    WaitTool::RemoveAll();
    Schedule(DebrisDataManager::ins().GetBubbleIntervalTime());
}

void TvFragmentBubbleController::SetViewLayer() {
    if (mView) mView->SetLayer(ViewLayer::Low);
}

void TvFragmentBubbleController::Wait(float time, Action act) {
    constexpr int kMillisecondDecimals = 3;
    // Rounds to whole milliseconds: 1.2346 seconds become 1.235.
    TheScheduler().After(RealSeconds(RoundHalfEven(time, kMillisecondDecimals)), [act = std::move(act)] { Call(act); });
}

}  // namespace Torvane::SDK

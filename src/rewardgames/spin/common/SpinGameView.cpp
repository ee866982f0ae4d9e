/*
 * Runs the frame that the games share on screen: it prepares a block for each refresh, puts a
 * video before a play when one is due, opens the result dialog and closes. Show stores opener and
 * source, then works out the counts, and hands the finished block to Present. Attach must come
 * before Show, since Game() goes through the controller. IsMutiple on the source decides whether
 * the level comes from the block or from the model.
 */
#include "rewardgames/spin/common/SpinGameView.h"

#include "core/ads/AdAdapter.h"
#include "frame/animation/Entrance.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/popups/RuleController.h"
#include "frame/view/Global.h"
#include "game/adapter/SDKArchive.h"
#include "game/config/SDKMgr.h"
#include "platform/ui/Button.h"
#include "rewardgames/chest/pacing/PacingModels.h"
#include "rewardgames/chest/settle/BoxSettleController.h"
#include "rewardgames/spin/common/Blocks.h"
#include "rewardgames/spin/common/SpinGameController.h"
#include "rewardgames/spin/common/Toasts.h"

namespace Torvane::SDK {

using namespace platform;
using SDKWrapper::SDKArchive;

namespace {

constexpr float kMixedCloseDelay = 3;
constexpr const char* kPacingCode = InterstitialPacing::kSharedCode;

/// A chest or a milestone gives a few plays of its own, whatever the server counts.
void ApplyFreePlayRule(Adv& block, const SpinGame& game) {
    const auto& config = SDKWrapper::SDKMgr::rewardConfig();
    // Without a config the defaults of PopGlobal apply.
    const SDKWrapper::PopGlobal rules = config ? config->popConfig.popGlobal : SDKWrapper::PopGlobal();

    // Counted before the flag is worked out, so the level includes this refresh. With 2 free plays
    // and an interval of 2, a stored 4 becomes 5, (5 - 2) % 3 is 0, and the flag is 1.
    SDKArchive::SetShowCurrent(TruncateToInt(SDKArchive::ShowCurrent() + 1.0));
    block.level = SDKArchive::ShowCurrent();
    block.total = SDKArchive::ShowMax();
    const int freePlays = game.isFirstOpening() ? rules.rewardFreeTimesOnLaunch : rules.rewardFreeTimes;
    SetVideoFlag(block, NeedsVideo(block.level, freePlays, rules.rewardFreeInterval) ? 1 : 0);
}

// Gives nothing when the text does not parse or the member yields no integer; CountPlays then
// keeps the block's own total.
std::optional<int> PlaysPerDispatch(const Adv& block) {
    const std::optional<Json> action = Json::Parse(block.extensions_json ? block.extensions_json->subAction : "");
    return action ? (*action)["eachLevelMax"].AsInt() : std::nullopt;
}

}  // namespace

void SpinGameView::BindFrame(Node& root) {
    root.GetOrAdd<TvViewEnterScale>();
    btnClose = root.Find<Button>("btnclose");
    btnClose->GetNode()->SetActive(false);
    btnClose->onClick.Add(this, [this] {
        if (m_armed) OnClose();
    });
    root.Find<Button>("btnrule")->onClick.Add(this,
                                              [this] { Global::GetController<RuleController>().Show(playTotal); });
}

void SpinGameView::Attach(SpinGameController& controller, const Signal<>& activityHook) {
    mCtr = &controller;
    m_activityHook = activityHook;
}

const SpinGame& SpinGameView::Game() const {
    return mCtr->Game();
}

// Refreshing.

void SpinGameView::Show(Adv block, DelegatePtr viewImp, DataSourcePtr source) {
    if (SDKArchive::ShowFromChest()) ApplyFreePlayRule(block, Game());
    mViewImp = std::move(viewImp);
    dataSource = std::move(source);
    // A video watched for the previous play does not cover this one.
    adShowed = false;
    NameDialogEvents();
    RevealCloseButton();
    CountPlays(block);
    Present(std::move(block));
}

void SpinGameView::Refresh() {
    // Show takes the block by value, so the model's copy keeps its own level and flag.
    Show(mCtr->Model().beginData, mViewImp, dataSource);
}

// Writes into the source that ShowResult later hands to the dialog, so it must run after Show has
// stored that source.
void SpinGameView::NameDialogEvents() const {
    dataSource->settleui_close = NameOf(Game().Event(SpinEvent::SettleClose));
    dataSource->ui_double_click = NameOf(Game().Event(SpinEvent::DoubleClick));
    dataSource->ui_double_complete = NameOf(Game().Event(SpinEvent::DoubleComplete));
    dataSource->ui_double_uidisplay = NameOf(Game().Event(SpinEvent::DoubleDisplay));
}

void SpinGameView::RevealCloseButton() {
    Node* button = btnClose->GetNode();
    if (button->IsActive()) return;
    if (!dataSource->IsMutiple) return button->SetActive(true);
    DelayRun(kMixedCloseDelay, [button] { button->SetActive(true); });
}

// With eachLevelMax 3 and two plays settled, total becomes 3 and level 2, so one play is left.
// playTotal keeps its earlier value in that case, because the total then covers one dispatch and
// not the day.
void SpinGameView::CountPlays(Adv& block) {
    if (!dataSource->IsMutiple) {
        playTotal = block.total;
        return;
    }
    block.total = PlaysPerDispatch(block).value_or(block.total);
    block.level = mCtr->Model().level;
}

// Playing.

int SpinGameView::AdNeed() const {
    return ChestRules::VideoFlag(adv);
}

void SpinGameView::ShowVideo(Action succeed, AdFailed failed, Action closedEarly) {
    // Once a video has paid, adShowed lets a repeated call before the next refresh go ahead
    // without a second one.
    if (AdNeed() != 1 || adShowed) return Call(succeed);

    const auto paid = [this, succeed = std::move(succeed)] {
        Call(succeed);
        adShowed = true;
    };
    const auto refused = [this, failed = std::move(failed)](const std::string& reason) {
        if (Game().reportsFirst) TrackFailure(reason);
        Call(failed, reason);
        if (!Game().reportsFirst) TrackFailure(reason);
    };
    AdAdapter::ShowVideo(dataSource, Bind(paid), Bind(refused), /*reward=*/{}, /*showToast=*/true,
                         Bind([closedEarly = std::move(closedEarly)] { Call(closedEarly); }));
}

void SpinGameView::ShowResult(const Adv& block, Action next, const TrackArgs& args) {
    Global::GetController<BoxSettleController>().Show(dataSource, block, mViewImp,
                                                      Bind([next = std::move(next)] { Call(next); }), {});
    Track(SpinEvent::SettleDisplay, args);
    dataSource->Track(dataSource->multiple_settle_uidisplay, {{"ad_need", AdNeed()}});
}

void SpinGameView::Track(SpinEvent moment, const TrackArgs& args) const {
    dataSource->Track(Game().Event(moment), args);
}

TrackArgs SpinGameView::PlayArgs() const {
    return {{"ad_need", AdNeed()}, {"level", PlayNumber(adv)}};
}

void SpinGameView::TrackFailure(const std::string& reason) const {
    TrackArgs args = Game().tracksLevelOnComplete ? PlayArgs() : TrackArgs{{"ad_need", AdNeed()}};
    Track(SpinEvent::Complete, args.Add("result", 0).Add("reason", reason));
}

void SpinGameView::ReportFailedEnd(const MsgAckRoot& reply) const {
    ToastNetworkError();
    TrackFailure(ToJson(reply).Dump());
}

// Closing.

void SpinGameView::OnClose() {
    if (!IsAlive()) return;
    TvAudio::Ins().Play2DSound(TvAudioRes::GameCancel());

    // Where the view closes first, its members are still read afterwards, so the object has to
    // outlive this call. The local copy below keeps the opener alive through its own callback.
    if (!Game().reportsFirst) Close();
    const DelegatePtr wrapper = mViewImp;
    wrapper->OnDestroy(DismissReason::UserClose);
    ShowInterstitial();
    if (Game().reportsFirst) Close();

    Track(SpinEvent::Close, PlayArgs());
}

void SpinGameView::ShowInterstitial() {
    const bool isPaced = Game().pacedByCode ? dataSource->GetGameCode() == kPacingCode : dataSource->IsMutiple;
    // With total 3 and level 3 nothing is left, so the close that Present starts neither counts as
    // a decline nor shows an interstitial.
    if (!isPaced || PlaysLeft() <= 0) return;

    // Added first, so that this decline is already counted when the model is asked whether one is
    // due.
    MultipleGameModel::Inst().AddThanks(kPacingCode);
    MultipleGameModel::Inst().ShowInterstitialIfDue(kPacingCode, dataSource, mViewImp);
}

}  // namespace Torvane::SDK

/*
 * Runs the single play that the one-play games share: Play goes through the video, if one is due,
 * to the server's end, and OnWon leaves the prize to the derived view. SetPlaying shuts the ways
 * out while a play runs, and a failed or abandoned one opens them again for another try. Event
 * names are mostly put together from the group and a moment.
 */
#include "rewardgames/chest/common/OnePlayView.h"

#include "frame/view/Global.h"
#include "platform/ui/Button.h"
#include "rewardgames/chest/common/ChestRules.h"
#include "rewardgames/chest/common/OnePlayController.h"
#include "rewardgames/chest/settle/BoxSettleController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kShutAlpha = 0.3f;
constexpr char kComplete[] = "_palyableui_complete";
constexpr char kDeclined[] = "_palyableui_nothanksclick";

}  // namespace

void OnePlayView::Awake() {
    nothanksbtn = Find<Button>("NothanksBtn");
    closeBtn = Find<Button>("closebtn");
    for (Button* button : {nothanksbtn, closeBtn}) button->onClick.Add(this, &OnePlayView::OnNothanksBtn_Click);
    nothanksbtn->GetNode()->SetActive(false);
}

void OnePlayView::Show(const Adv& adv, DataSourcePtr source, DelegatePtr viewImp) {
    mAdv = adv;
    dataSource = std::move(source);
    mViewImp = std::move(viewImp);
    ChestRules::NameSettleEvents(*dataSource, m_traits.group);
    // The close button is shut during a play, so its state tells whether one is running. If so,
    // the decline button stays hidden here, and SetPlaying brings it back should the play fail.
    DelayRun(ChestRules::kNoThanksSeconds, [this] {
        if (closeBtn->IsInteractable()) nothanksbtn->GetNode()->SetActive(true);
    });
}

bool OnePlayView::NeedsVideo() const {
    return ChestRules::NeedsVideo(mAdv);
}

void OnePlayView::Play() {
    if (IsPlaying()) return;
    // Set before the video is requested, so that a second tap in the meantime is turned away
    // above.
    SetPlaying(true);
    Track("_palyableui_adclick");
    ShowVideo([this] { Settle(); });
}

void OnePlayView::SetPlaying(bool playing) {
    // After a failed play the decline button appears at once, without the wait of the first
    // showing.
    nothanksbtn->GetNode()->SetActive(!playing);
    closeBtn->SetInteractable(!playing);
    closeBtn->GetNode()->SetAlpha(playing ? kShutAlpha : 1);
}

void OnePlayView::ShowVideo(Action success) {
    const auto failed = [this](const std::string& reason) {
        // A text fixed in the traits takes the place of the reported reason.
        TrackFailure(m_traits.videoFailure ? m_traits.videoFailure : reason);
        SetPlaying(false);
    };
    m_gate.Enter(NeedsVideo(), dataSource,
                 {.play = std::move(success), .videoFailed = failed, .closedEarly = [this] { SetPlaying(false); }});
}

void OnePlayView::Settle() {
    // A video that pays late finds the buttons back on screen.
    SetPlaying(true);
    const auto won = [this](const Adv& adv) {
        Track(kComplete, {{"result", 1}});
        OnWon(adv);
    };
    const auto failed = [this](const std::string& msg) {
        // Given up before the buttons return, so that the next Play can enter the gate again.
        m_gate.Release();
        SetPlaying(false);
        TrackFailure(m_traits.endFailure ? m_traits.endFailure : msg);
    };
    mCtr->SendEnd(Bind(won), Bind(failed));
}

void OnePlayView::OpenResult(const Adv& adv, Action ok) const {
    Global::GetController<BoxSettleController>().Show(dataSource, adv, mViewImp, std::move(ok));
}

void OnePlayView::OnNothanksBtn_Click() {
    const std::string code = dataSource->GetGameCode();
    mCtr->Pacing().AddThanks(code);
    mCtr->Pacing().ShowInterstitialIfDue(code, dataSource, mViewImp);

    if (m_traits.tracksDeclineFirst) Track(kDeclined);
    // The local copy keeps the delegate alive during the call, even if mViewImp is replaced
    // meanwhile.
    if (const DelegatePtr viewImp = mViewImp) viewImp->OnDestroy(DismissReason::UserClose);
    Close();
    // The traits choose the order: the decline is tracked either before the delegate hears of it
    // or after the view is closed, but once in both cases.
    if (!m_traits.tracksDeclineFirst) Track(kDeclined);
}

void OnePlayView::TrackResultShown() const {
    Track("_settleui_uidisplay");
    dataSource->Track(dataSource->multiple_settle_uidisplay, {{"ad_need", ChestRules::VideoFlag(mAdv)}});
}

void OnePlayView::TrackFailure(const std::string& reason) const {
    Track(kComplete, {{"result", 0}, {"reason", reason}});
}

// For the group "card" and kComplete this tracks "card_palyableui_complete", with "ad_need" first
// and the pairs in `more` after it.
void OnePlayView::Track(const char* moment, std::initializer_list<EventMap::Pair> more) const {
    TrackArgs args{{"ad_need", ChestRules::VideoFlag(mAdv)}};
    for (const EventMap::Pair& pair : more) args.Add(pair.key, pair.value);
    dataSource->Track(std::string(m_traits.group) + moment, args);
}

}  // namespace Torvane::SDK

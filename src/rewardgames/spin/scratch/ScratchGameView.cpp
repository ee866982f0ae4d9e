/*
 * Runs the scratch screen as a cycle over two cards. Present stores a block, puts its prize on the
 * front card and either shows the lock page or begins play. Rubbing reports through the card's
 * EraseProgress; completion plays two sounds, then Settle has the controller end the game. A
 * claimed result or a failed end leads to TurnAway and Flip, which swap the cards and call
 * Refresh. `rewards` names the card in front at all times outside a flip, so pausing, sounds and
 * prizes go through it.
 */
#include "rewardgames/spin/scratch/ScratchGameView.h"

#include "core/server/Awards.h"
#include "frame/animation/Entrance.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/log/TvDebug.h"
#include "platform/draw/Preparing.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Attributes.h"
#include "platform/text/Numbers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/common/Blocks.h"
#include "rewardgames/spin/common/Toasts.h"
#include "rewardgames/spin/scratch/EraseProgress.h"
#include "rewardgames/spin/scratch/ScratchGameController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kTurnDegrees = 90;
constexpr float kScaleBehind = 0.9f;
constexpr Vec2 kFingerPath[] = {{-280, 0}, {0, 118}, {0, -118}, {280, 0}};
constexpr float kFingerSeconds = 2;
// Awake draws this many themes, but a turn draws only one, so after a turn the second cover
// prepared is the one for the turn after next.
constexpr std::size_t kCards = 2;

struct CoverBag {
    ScratchRandom themes{0, static_cast<int>(MembersOf<Cover>().size())};
};

}  // namespace

ScratchRandom& ScratchGameView::RunsThemeBag() {
    return Slot<CoverBag>().themes;
}

Cover ScratchGameView::NextTheme() {
    return static_cast<Cover>(globleScratchRandom.GetIndex());
}

void ScratchGameView::PrepareNextCovers() {
    // The bag is drawn from ahead with a window or without, so that a seed gives the same run either way.
    const std::vector<int> upcoming = RunsThemeBag().Upcoming(kCards);
    if (!PicturePreparer::Current()) return;
    std::vector<SpritePtr> covers;
    covers.reserve(upcoming.size());
    for (const int theme : upcoming) {
        covers.push_back(ScratchTicket::CoverOf(static_cast<Cover>(theme)));
    }
    PrepareAhead(covers);
}

void ScratchGameView::Configure(const Attributes& attributes) {
    // Awake hands this flag to both tickets, so it has to be read by then.
    ScratchSurfaceSpriteHasAlpha = attributes.Flag("ScratchSurfaceSpriteHasAlpha");
}

void ScratchGameView::Awake() {
    Node* root = Find("CoverPage/Root");
    BindFrame(*root);
    cardLeft = root->Find<Text>("buttomTip/left");

    lockpage = Find("LockPage");
    lockpage->Find("Root")->GetOrAdd<TvViewEnterScale>();
    btnunlock = lockpage->Find<Button>("Root/btnunlock");
    btnunlock->onClick.Add(this, &ScratchGameView::OnUnlockClick);

    guidepage = Find("GuidePage");
    finger = guidepage->Find("finger");
    guidepage->Get<Button>()->onClick.Add(this, &ScratchGameView::HideFingerGuide);

    rewards = ScratchTicket(*root->Find("rewards"), ScratchSurfaceSpriteHasAlpha);
    rewards1 = ScratchTicket(*root->Find("rewards1"), ScratchSurfaceSpriteHasAlpha);
    // The two resting places are taken before any turn moves a card. They belong to front and back
    // rather than to a card, so SetNextCover does not swap them.
    rewardsoriginPos = rewards.node->Position();
    rewards1originPos = rewards1.node->Position();
    // Only the card in front is ever enabled, so only its reports arrive.
    for (ScratchTicket* card : {&rewards, &rewards1}) {
        card->Dress(NextTheme());
        card->Progress->OnProgress.Add(this, &ScratchGameView::OnScratchProgress);
        card->Progress->OnCompleted.Add(this, &ScratchGameView::OnScratchCompleted);
    }
    // Has to follow both draws above, so that it looks at the themes after them.
    PrepareNextCovers();
}

std::optional<Scratch> ScratchGameView::ReadPrize(const Adv& block) {
    std::optional<Scratch> prize = ReadPayload<Scratch>(block);
    if (prize && prize->reward) LocalizeCash(*prize->reward);
    return prize;
}

void ScratchGameView::Present(Adv block) {
    const std::optional<Scratch> prize = ReadPrize(block);
    // An unreadable block leaves `adv` and `m_scratch` as they were.
    if (!prize) return mViewImp->OnFailed(ResultType::Unknown);
    adv = std::move(block);
    m_scratch = *prize;

    // With AdNeed 0 and 3 plays left the card begins at once. With AdNeed 1 it waits, paused, for
    // OnUnlockClick. With no plays left it is locked too, and the check below also disables the
    // button and closes.
    if (AdNeed() != 0 || PlaysLeft() < 1) {
        lockpage->SetActive(true);
        HideFingerGuide();
        SetPause(true);
    } else {
        ScratchBegin();
    }
    if (PlaysLeft() < 1) {
        btnunlock->GetNode()->Get<Image>()->SetGrey(true);
        btnunlock->SetInteractable(false);
        return OnClose();
    }
    cardLeft->SetText(NumberText(PlaysLeft()));
    if (m_scratch.reward) rewards.ShowPrize(*m_scratch.reward);
}

void ScratchGameView::SetPause(bool pause) {
    rewards.Card->Pause(pause);
}

void ScratchGameView::OnClose() {
    rewards.Card->scratchHole = nullptr;
    SetPause(true);
    SpinGameView::OnClose();
}

void ScratchGameView::OnUnlockClick() {
    // One request at a time: further clicks are dropped until one of the three callbacks below
    // clears the flag.
    if (m_videoIsOut) return;
    TvAudio::Ins().Play2DSound(TvAudioRes::GameEnsure());
    if (PlaysLeft() < 1) return;
    Track(SpinEvent::Play, {{"ad_need", AdNeed()}});

    m_videoIsOut = true;
    const auto unlock = [this] {
        m_videoIsOut = false;
        // If the lock page has gone in the meantime, play is not begun a second time.
        if (lockpage->IsActive()) ScratchBegin();
    };
    const auto failed = [this](const std::string& reason) {
        m_videoIsOut = false;
        TrackFailure(reason);
        ToastVideoFailed();
    };
    ShowVideo(unlock, failed, [this] { m_videoIsOut = false; });
}

void ScratchGameView::ScratchBegin() {
    lockpage->SetActive(false);
    rewards.MakePlayable();
    scratchComlete = false;
    ShowFingerGuide();
}

void ScratchGameView::ShowFingerGuide() {
    // Ends the endless loop of an earlier call, so that two tweens never pull at the finger
    // together.
    KillTweens(finger);
    guidepage->SetActive(true);
    finger->SetPosition(kFingerPath[0]);
    MoveAlong(finger, {std::begin(kFingerPath) + 1, std::end(kFingerPath)}, kFingerSeconds)
        .Eased(Ease::Linear)
        .Looped(kEndless);
}

void ScratchGameView::HideFingerGuide() {
    KillTweens(finger);
    guidepage->SetActive(false);
}

void ScratchGameView::OnScratchProgress(float share) {
    if (guidepage->IsActive()) HideFingerGuide();
    // A card's first report only sets `scratchstart`. For shares 0, 0.02 and 0.05 the second
    // report installs the sound, which then plays when a resting pointer changes the share.
    if (share > 0 && scratchstart) {
        rewards.Card->scratchHole = [] { TvAudio::Ins().Play2DSound(TvAudioRes::GameScratching()); };
    }
    scratchstart = true;
}

void ScratchGameView::OnScratchCompleted() {
    if (scratchComlete) return;
    SetArmed(false);
    SetPause(true);
    scratchstart = false;
    scratchComlete = true;
    // Works although the card is paused, since a pause stops only Update.
    rewards.Card->FillInstantly();

    // The first sound's callback starts the second, and that one's callback calls Settle, so the
    // end of the game is sent only after both.
    const auto fanfare = [this] { TvAudio::Ins().PlaySound(TvAudioRes::GameAward(), Bind(&ScratchGameView::Settle)); };
    TvAudio::Ins().Play2DSound(TvAudioRes::GameScratchComplete(), Bind(fanfare));
}

void ScratchGameView::Settle() {
    static_cast<ScratchGameController*>(mCtr)->ScratchComlete(Bind(&ScratchGameView::OnSettled),
                                                              Bind(&ScratchGameView::OnSettleFailed));
}

void ScratchGameView::OnSettled(const Adv& block) {
    Track(SpinEvent::Complete, {{"ad_need", AdNeed()}, {"result", 1}});
    // `adv` has not been replaced at this point, so the level is that of the block stored by
    // Present, not of this reply.
    ShowResult(block, [this] { OnClaimed(); }, {{"ad_need", AdNeed()}, {"result", 1}, {"level", PlayNumber(adv)}});

    // The reply also carries the next prize, shown on the card behind while the result is up. If
    // it cannot be read, `m_scratch` keeps the old one.
    const std::optional<Scratch> next = ReadPrize(block);
    if (!next) return;
    m_scratch = *next;
    if (m_scratch.reward) rewards1.PreviewPrize(*m_scratch.reward);
}

void ScratchGameView::OnSettleFailed(const MsgAckRoot& reply) {
    SetArmed(true);
    ReportFailedEnd(reply);
    // `m_scratch` still holds the unsettled prize, so the card behind shows the same one again.
    // Nothing was claimed, so `m_activityHook` is not called.
    if (m_scratch.reward) rewards1.PreviewPrize(*m_scratch.reward);
    TurnAway();
}

void ScratchGameView::OnClaimed() {
    TvDebug::Log("ScratchGameView->切换卡片", ColorType::Scratch);
    SetArmed(true);
    TurnAway();
    m_activityHook();
}

void ScratchGameView::TurnAway() {
    // A second call during a turn is ignored, or Flip would run twice and swap the cards back.
    if (std::exchange(m_turning, true)) return;
    RotateTo(rewards.node, kTurnDegrees, kTurnSeconds).OnComplete(this, &ScratchGameView::Flip);
}

void ScratchGameView::Flip() {
    m_turning = false;
    ScaleTo(rewards1.node, 1, kTurnSeconds);
    MoveTo(rewards1.node, rewardsoriginPos, kTurnSeconds);
    // The card behind takes over the front card's place among its siblings.
    rewards1.node->SetSiblingIndex(rewards.node->SiblingIndex());

    ScaleTo(rewards.node, kScaleBehind, kTurnSeconds);
    RotateTo(rewards.node, 0, kTurnSeconds);
    MoveTo(rewards.node, rewards1originPos, kTurnSeconds);

    // The swap has to follow the moves above, which still use the old names, and precede Refresh,
    // so that what comes next reaches the new front card.
    SetNextCover();
    Refresh();
}

void ScratchGameView::SetNextCover() {
    // The card just turned away gets its new cover while it is still `rewards`; after the swap it
    // is the one behind.
    rewards.Dress(NextTheme());
    std::swap(rewards, rewards1);
    PrepareNextCovers();
}

}  // namespace Torvane::SDK

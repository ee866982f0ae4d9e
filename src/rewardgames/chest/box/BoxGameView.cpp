/*
 * Takes one chest from the closed box to the result dialog. Take stores the new chest and clears
 * what an earlier one left; Open goes through the gate, with a video if the block asks for one;
 * Settle gets the server's answer through the controller. A good answer plays the lid animation
 * and then opens the result, a bad one brings back a way to retry or decline. Callbacks that may
 * arrive late are bound to m_gate, because the same view can be given another chest in the
 * meantime.
 */
#include "rewardgames/chest/box/BoxGameView.h"

#include "core/device/PhoneInfoWrapper.h"
#include "frame/animation/Entrance.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/util/GameUtils.h"
#include "frame/view/Global.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/world/Animator.h"
#include "rewardgames/chest/box/BoxGameController.h"
#include "rewardgames/chest/common/ChestRules.h"
#include "rewardgames/chest/settle/BoxSettleController.h"
#include "rewardgames/spin/signin/GameSignInController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kGlowTurnSeconds = 3;

// It does not fade out, so the endless loop in Open keeps an even strength from round to round.
Tween Rattle(Node* chest) {
    return Shake(chest, 1, {.strength = 10, .vibrato = 50, .randomness = 90, .snapping = true, .fadeOut = false});
}

BoxGameController& Controller() {
    return Global::GetController<BoxGameController>();
}

}  // namespace

void BoxGameView::Awake() {
    m_pictures = {Assets::Load<Sprite>("BoxGame/Texture/box"), Assets::Load<Sprite>("BoxGame/Texture/box_unlock"),
                  Assets::Load<Sprite>("BoxGame/Texture/box_open")};
    aniRoot = Find("Root/aniRoot");
    aniRoot->GetOrAdd<TvViewEnterScale>();
    boxRoot = aniRoot->Find("boxroot");
    box = boxRoot->Find("box");
    // Noted before any shake can move the box; StopChest returns it here.
    m_boxHome = box->Position();
    cashIcon = boxRoot->Find("icon");
    freeOpenBtn = Find("Root/btn_free");
    unlockBtn = Find("Root/btn_unlock");
    noThanksBtn = Find("Root/btn_close");
    adTips = Find("Root/tips");
    m_retryHint = Find("Root/retry");
    effect = Find("Confetti");
    mTitle = Find("title");
    mTitleTex = mTitle->Find<Text>("label");
    mTitle->SetActive(false);

    // The box is a button too, which is what still allows a retry once both open buttons are
    // hidden.
    for (Node* opener : {box, freeOpenBtn, unlockBtn}) opener->Get<Button>()->onClick.Add(this, &BoxGameView::Open);
    noThanksBtn->Get<Button>()->onClick.Add(this, &BoxGameView::Decline);
    RotateTo(aniRoot->Find("light"), 360, kGlowTurnSeconds).Eased(Ease::Linear).Looped(kEndless);
}

void BoxGameView::ShowBox(const Adv& block, DataSourcePtr source, DelegatePtr viewImp, const std::string& title) {
    // Comes first, since the checks below read the block and the source that it stores.
    Take(block, std::move(source), std::move(viewImp));
    mTitle->SetActive(!title.empty());
    mTitleTex->SetText(title);

    const bool adneed = ChestRules::NeedsVideo(adv);
    ShowChest(adneed);
    if (adneed) {
        // By the time the delay ends the player may already be opening the chest, and then the
        // button has to stay hidden. The binding covers the other case, that the view has moved on
        // to another chest.
        DelayRun(ChestRules::kNoThanksSeconds, m_gate.Bind([this] {
            if (!m_gate.IsBusy()) noThanksBtn->SetActive(true);
        }));
    } else if (Runs(eGameCode::plumplum)) {
        // The tap on the bubble was the player's yes.
        Open();
    }
}

void BoxGameView::ShowSigin(const Adv& block, DataSourcePtr source, DelegatePtr viewImp) {
    Take(block, std::move(source), std::move(viewImp));
    ShowChest(/*locked=*/false);
    // Called directly, so the sound and the click event of an opening occur here without a tap.
    Open();
}

void BoxGameView::SetBtnCloseState(bool visible) {
    // Changes only the transparency. Whether the button is active is decided elsewhere, so a
    // chest's delayed showing of it goes on as usual.
    noThanksBtn->SetAlpha(visible ? 1 : 0);
}

void BoxGameView::Take(const Adv& block, DataSourcePtr source, DelegatePtr viewImp) {
    adv = block;
    dataSource = std::move(source);
    mViewImp = std::move(viewImp);
    // The view may be halfway through another chest.
    m_gate.Reset();
    // The opening enlarges boxRoot and shrinks aniRoot to 0. Rewinding gives them back their
    // starting scale, without which the next chest could be invisible.
    m_opening.RewindAndKill();
    StopChest();
}

void BoxGameView::ShowChest(bool locked) {
    freeOpenBtn->SetActive(!locked);
    for (Node* part : {unlockBtn, cashIcon, adTips}) part->SetActive(locked);
    for (Node* part : {noThanksBtn, m_retryHint, effect}) part->SetActive(false);
    unlockBtn->Get<Animator>()->SetEnabled(locked);

    Image* picture = box->Get<Image>();
    picture->SetSprite(m_pictures[locked ? kLocked : kFree]);
    // The pictures need not share one size, so the box takes that of the new one.
    picture->SetNativeSize();
    // A locked chest keeps the box still, as Take has switched its animator off; only a free one
    // bounces.
    if (locked) return;
    box->Get<Animator>()->SetEnabled(true);
    box->Get<Animator>()->Play("Bounce");
}

// The animator and the tweens stop before scale and position are reset, since either could
// overwrite the reset in its next step.
void BoxGameView::StopChest() {
    box->Get<Animator>()->SetEnabled(false);
    KillTweens(box);
    box->SetScale(1);
    box->SetPosition(m_boxHome);
}

bool BoxGameView::Runs(eGameCode code) const {
    return dataSource->GetGameCode() == GameUtils::s(code);
}

void BoxGameView::Open() {
    TvAudio::Ins().Play2DSound(TvAudioRes::GameEnsure());
    // A tap during a running opening is heard but starts nothing.
    if (m_gate.IsBusy()) return;
    ShowOpening();
    StopChest();
    Rattle(box).Looped(kEndless);

    const auto videoFailed = [this](const std::string& reason) {
        // This failure comes only from a video, hence the plain 1 for "ad_need".
        dataSource->Track(dataSource->ui_complete, {{"ad_need", 1}, {"result", 0}, {"reason", reason}});
        OfferAgain();
    };
    m_gate.Enter(ChestRules::NeedsVideo(adv), dataSource,
                 {.play = [this] { Settle(); }, .videoFailed = videoFailed, .closedEarly = [this] { OfferAgain(); }});
    dataSource->Track(dataSource->ui_adclick, AdNeed());
}

void BoxGameView::ShowOpening() {
    for (Node* part : {unlockBtn, noThanksBtn, freeOpenBtn, adTips, mTitle, m_retryHint}) part->SetActive(false);
}

// Reached only when a video failed or was closed early, so it is the unlock button that returns
// and not the free one.
void BoxGameView::OfferAgain() {
    unlockBtn->SetActive(true);
    noThanksBtn->SetActive(true);
}

void BoxGameView::Settle() {
    // A video that pays late finds the buttons back on screen.
    ShowOpening();
    dataSource->Track(dataSource->request);
    // Both answers are bound, as the view may hold another chest when the server replies.
    Controller().SendEndGame(m_gate.Bind([this](const Adv& data) { OnSettled(data); }),
                             m_gate.Bind([this](const std::string& error) { OnSettleFailed(error); }));
}

void BoxGameView::OnSettled(const Adv& data) {
    dataSource->Track(dataSource->ui_complete, AdNeed().Add("result", 1));
    dataSource->Track(dataSource->request_suc);
    try {
        PlayOpening(data);
    } catch (const std::exception& error) {
        // Rethrown with a prefix that names the opening animation as the place; the original type
        // is lost, only its message remains.
        throw std::runtime_error(std::string("开宝箱动画==") + error.what());
    }
}

void BoxGameView::OnSettleFailed(const std::string& error) {
    StopChest();
    // Lets Open accept a tap again. The open buttons stay hidden, so the retry goes through the
    // box itself.
    m_gate.Release();
    noThanksBtn->SetActive(true);
    m_retryHint->SetActive(true);
    PhoneInfoWrapper::ShowCenterToast(platform::Translate(ChestRules::kNetworkToast), ChestRules::kToastSeconds);
    dataSource->Track(dataSource->ui_complete, AdNeed().Add("result", 0).Add("reason", error));
    dataSource->Track(dataSource->request_failed);
    // The delegate gets an empty result while the chest stays open for another try.
    mViewImp->OnSettleCompleted({});
}

void BoxGameView::PlayOpening(const Adv& data) {
    // Ends the endless rattle from Open. The one in the sequence runs once, so the lid gets its
    // turn.
    StopChest();
    const auto liftLid = [this] {
        TvAudio::Ins().Play2DSound(TvAudioRes::GameOpenBox());
        box->Get<Image>()->SetSprite(m_pictures[kOpen]);
        effect->SetActive(true);
    };
    // From the lifted lid to the result it takes 0.3 + 0.2 + 0.2 + 0.5 = 1.2 seconds. The block is
    // captured by value, because the reply it came in is gone by then.
    m_opening = Sequence(this)
                    .Then(Rattle(box))
                    .Do({this, liftLid})
                    .Then(ScaleTo(boxRoot, 1.3f, 0.3f))
                    .Then(ScaleTo(boxRoot, 1, 0.2f))
                    .Then(ScaleTo(boxRoot, 1.2f, 0.2f))
                    .Then(ScaleTo(aniRoot, 0, 0.5f))
                    .OnComplete(this, [this, data] { ShowResult(data); });
}

void BoxGameView::ShowResult(const Adv& data) {
    // A check-in also hands the block to the sign-in controller and completes the sign-in there,
    // before the result dialog opens.
    if (Runs(eGameCode::checkin)) {
        auto& signIn = Global::GetController<GameSignInController>();
        signIn.Reflesh(dataSource, data);
        signIn.SignInComplete(true);
    }
    Global::GetController<BoxSettleController>().Show(dataSource, data, mViewImp,
                                                      [] { Controller().ActivityComplete(); });
    dataSource->Track(dataSource->settleui_uidisplay, AdNeed());
    dataSource->Track(dataSource->multiple_settle_uidisplay, AdNeed());
    Close();
}

void BoxGameView::Decline() {
    TvAudio::Ins().Play2DSound(TvAudioRes::GameCancel());
    // Tracked first, while dataSource is still that of the declined chest; the calls below may
    // lead to a new one.
    dataSource->Track(dataSource->ui_nothanksclick, AdNeed());
    Controller().NoThanks();
    // The opener may answer with its next chest, which then stays in this view.
    const auto close = m_gate.Bind([this] { Close(); });
    // A local copy keeps the delegate alive through its own call, during which Take may replace
    // mViewImp.
    const DelegatePtr viewImp = mViewImp;
    viewImp->OnDestroy(DismissReason::UserClose);
    close();
}

TrackArgs BoxGameView::AdNeed() const {
    return {{"ad_need", ChestRules::VideoFlag(adv)}};
}

}  // namespace Torvane::SDK

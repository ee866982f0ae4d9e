/*
 * Shows a bubble at a given place and leads to the chest when it is tapped. Show records the
 * display, clears an earlier guide, places the parts and, the first time, adds the guide. The
 * bubble and the guide's ring share Pop, which passes the stored delegate on to the chest and
 * hides the view.
 */
#include "rewardgames/chest/entrances/BubbleGameView.h"

#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/view/Global.h"
#include "platform/graphics/Image.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "rewardgames/chest/entrances/BubbleGameController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kGuidedKey[] = "GameBubblePlayFirst";
constexpr Vec2 kFingerOffset{128.4f, -134.4f};
constexpr float kRingDelay = 0.25f;

}  // namespace

void BubbleGameView::Awake() {
    m_panel = Find("PanelBubble");
    m_bubble = m_panel->Find("btn_bubble");
    m_guide = Find("PanelBubbleGuide");
    m_ring = m_guide->Find("quan");
    m_wave = m_ring->Find("wave");
    m_finger = m_guide->Find("finger");
    for (Node* target : {m_bubble, m_ring}) target->Get<Button>()->onClick.Add(this, &BubbleGameView::Pop);
}

void BubbleGameView::Show(Vec2 position, DelegatePtr viewImp) {
    mViewImp = std::move(viewImp);
    AppsFlyerEventTracker::Track(eventGameTrack::foam_redui_uidisplay);
    HideGuide();
    SetPosition(position);
    if (ThePrefs().GetInt(kGuidedKey) == 0) {
        // Stored as soon as the guide is due, so leaving without a tap does not bring it back.
        ThePrefs().SetInt(kGuidedKey, 1);
        ShowGuide();
    }
    m_panel->SetActive(true);
}

void BubbleGameView::SetPosition(Vec2 position) {
    for (Node* part : {m_bubble, m_ring, m_finger}) part->SetWorldPosition(position);
    // SetWorldPosition has just put the finger on the bubble, so the offset does not add up,
    // however often the bubble moves.
    m_finger->SetPosition(m_finger->Position() + kFingerOffset);
}

void BubbleGameView::ShowGuide() {
    m_guide->SetActive(true);
    m_ring->SetActive(false);
    DelayRun(kRingDelay, [this] { m_ring->SetActive(true); });

    Image* picture = m_wave->Get<Image>();
    picture->SetAlpha(0.5f);
    m_wave->SetScale(1);
    // The wave grows from 1 to 6 times its size while its alpha falls from 0.5 to 0; the shared
    // delay matches the ring's appearance.
    ScaleTo(m_wave, 6, 1).Eased(Ease::OutCirc).Delayed(kRingDelay).Looped(kEndless);
    FadeTo(picture, 0, 1).Eased(Ease::OutCirc).Delayed(kRingDelay).Looped(kEndless);
}

void BubbleGameView::HideGuide() {
    m_guide->SetActive(false);
    KillTweens(m_wave);
    KillTweens(m_wave->Get<Image>());
}

void BubbleGameView::Pop() {
    HideGuide();
    AppsFlyerEventTracker::Track(eventGameTrack::foam_palyableui_playclick);
    Global::GetController<BubbleGameController>().OpenChest(mViewImp);
    Hide();
}

}  // namespace Torvane::SDK

/*
 * Flies a gift along the model's path and ends in one of two ways. ShowBox starts the flight and
 * then dresses the gift by the prize in the cached block. A tap leads to Catch, which passes the
 * delegate on to the chest; the end of the path leads to Escape, which tells the delegate that it
 * is over.
 */
#include "rewardgames/chest/entrances/FloatGameView.h"

#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/util/GameUtils.h"
#include "frame/view/Global.h"
#include "platform/graphics/Image.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "rewardgames/chest/entrances/FloatGameController.h"
#include "rewardgames/chest/pacing/PacingModels.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kUsualFlightSeconds = 20;
// Ties the wings to the flight's length: 20 seconds give strokes of about 0.67 seconds, 60 give 2.
constexpr float kWingStrokesPerFlight = 30;

Adv CachedBlock() {
    // An empty block stands in when the cache has none, so callers need no check of their own.
    return BoxGameModel::Inst().GetAdsConfig(GameUtils::s(eGameCode::plumplum__floatinggift)).value_or(Adv());
}

void Flap(Node* wing, float degrees, float seconds) {
    wing->SetAngle(degrees);
    // Yoyo turns back at the end, so a wing set to 12 swings between 12 and -12 degrees.
    RotateTo(wing, -degrees, seconds).Looped(kEndless, Loop::Yoyo);
}

}  // namespace

void FloatGameView::Awake() {
    m_gift = Find("FloatBox");
    m_picture = m_gift->Find<Image>("FloatBox");
    m_leftWing = m_gift->Find("left");
    m_rightWing = m_gift->Find("right");
    m_bubble = m_gift->Find("bubble");
    m_gift->Find<Button>("FloatBox")->onClick.Add(this, &FloatGameView::Catch);
}

void FloatGameView::ShowBox(float durationTime, PathType moveType, DelegatePtr viewImp) {
    mViewImp = std::move(viewImp);
    const float seconds = durationTime > 0 ? durationTime : kUsualFlightSeconds;
    Fly(seconds, moveType);
    const std::optional<Balances> prize = CachedBlock().pre_award;
    Dress(prize && prize->zichanleixing == AssetType::kCash, seconds / kWingStrokesPerFlight);
}

void FloatGameView::Fly(float seconds, PathType moveType) {
    std::vector<Vec2> points = FloatGameModel::Inst().movePath;
    if (const Node* camera = Global::UIRoot()) {
        // The path is relative to the camera: (2, 1) with the camera at (10, 0) becomes (12, 1).
        // The model's own points stay untouched for the next flight.
        for (Vec2& point : points) point += camera->WorldPosition();
    }
    m_gift->SetWorldPosition(points.at(0));
    // The flight starts from where the gift is.
    points.erase(points.begin());
    MoveWorldAlong(m_gift, points, seconds, moveType).Eased(Ease::Linear).OnComplete(this, &FloatGameView::Escape);
}

void FloatGameView::Dress(bool cash, float flapSeconds) {
    m_picture->SetSprite(Assets::Load<Sprite>(cash ? "BoxGame/Texture/cash_icon" : "BoxGame/Texture/floatbox"));
    m_picture->SetNativeSize();
    m_bubble->SetActive(cash);
    m_leftWing->SetActive(!cash);
    m_rightWing->SetActive(!cash);
    if (cash) return;
    Flap(m_rightWing, -15, flapSeconds);
    Flap(m_leftWing, 12, flapSeconds);
}

void FloatGameView::Catch() {
    AppsFlyerEventTracker::Track(eventGameTrack::hover_palyableui_playclick,
                                 {{"ad_need", ChestRules::VideoFlag(CachedBlock())}});
    Global::GetController<FloatGameController>().OpenChest(mViewImp);
    // OnDestroy is not called here, since the delegate has gone on to the chest.
    Close();
}

void FloatGameView::Escape() {
    Close();
    if (mViewImp) mViewImp->OnDestroy(DismissReason::Unknown);
}

}  // namespace Torvane::SDK

/*
 * Rolls for a free bubble in a column, launches a copy of the template to its resting place and
 * destroys it once its credit has been answered. A column frees itself, because its Ref reads as
 * empty after the node is destroyed. The tap count is shared by all columns and decides which
 * bubble brings an interstitial. Awake must run before Instance and Show are used.
 */
#include "game/bubbles/FreeBubbleMgr.h"

#include "frame/currency/Balances.h"
#include "frame/currency/Exchange.h"
#include "game/adapter/SDKAdapter.h"
#include "game/bubbles/FreeBubbleCtrl.h"
#include "game/config/SDKMgr.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace SDKWrapper {

using namespace platform;
using Torvane::SDK::AssetType;
using Torvane::SDK::Exchange;

namespace {

// Of a draw from 0 to 99.
constexpr int kHighestDrawThatTries = 50;
constexpr int kHighestDrawForCash = 70;

/// In the server's cash: a richer player gets no more bubbles.
constexpr double kCashCeiling = 950;
constexpr int kTapsBetweenAds = 6;
constexpr int kMostTilt = 15;
/// In world units.
constexpr float kMostBob = 0.4f;

bool MayOffer() {
    const auto& config = SDKMgr::rewardConfig();
    // Without a reward config there are no free bubbles.
    return config && config->showFreeBubble &&
           Exchange::ToAccount(SDKAdapter::GetCash(), AssetType::kCash) <= kCashCeiling;
}

}  // namespace

FreeBubbleMgr& FreeBubbleMgr::Instance() {
    return *Slot<Ref<FreeBubbleMgr>>();
}

void FreeBubbleMgr::Awake() {
    Slot<Ref<FreeBubbleMgr>>() = this;
    m_ori = Find("FreeBubble");
}

void FreeBubbleMgr::Show(int index, float posY, const OnStatusChanged& /*onStatusChanged*/) {
    // The limit itself still passes, so draws of 0 to 50 go on, 51 in 100. In the same way the
    // next draw gives cash for 0 to 70 and coins for 71 to 99.
    if (m_bubbleCtrls.at(index) || TheRandom().Below(0, 100) > kHighestDrawThatTries || !MayOffer()) return;

    const int type = TheRandom().Below(0, 100) > kHighestDrawForCash ? AssetType::kCoins : AssetType::kCash;
    const Ref<FreeBubbleCtrl> bubble = Launch(kColumnX.at(index), posY);
    m_bubbleCtrls.at(index) = bubble;

    const bool needIns = m_clickCount >= kTapsBetweenAds;
    // Restarts at launch, not at the tap: after six answered taps the next bubble brings the ad,
    // and its own tap counts as 1.
    if (needIns) m_clickCount = 0;
    bubble->Show(type, index, needIns, Bind([this, bubble](ViewStatus status) {
                     if (status != ViewStatus::destroy) return;
                     if (bubble) bubble->GetNode()->Destroy();
                     ++m_clickCount;
                 }));
}

FreeBubbleCtrl* FreeBubbleMgr::Launch(float x, float y) {
    Node* node = m_ori->Copy(GetNode());
    node->SetActive(true);
    node->SetWorldPosition({x, y});
    node->SetAngle(float(TheRandom().Below(-kMostTilt, kMostTilt)));

    // On its way it crosses the dots: a press there is meant for a dot, so the bubble takes none until it rests.
    node->SetIntangible(true);
    // The start was set in world units, but this target is in pixels, hence the factor. The bubble
    // settles at height 0 in one second.
    MoveTo(node, Vec2(x, 0) * kPixelsPerUnit, 1).OnComplete(node, [node] {
        node->SetIntangible(false);
        // Swings without end between the resting height and one random height up to 0.4 units
        // above or below it, three seconds each way.
        MoveYTo(node, TheRandom().Between(-kMostBob, kMostBob) * kPixelsPerUnit, 3).Looped(kEndless, Loop::Yoyo);
    });
    return node->Get<FreeBubbleCtrl>();
}

}  // namespace SDKWrapper

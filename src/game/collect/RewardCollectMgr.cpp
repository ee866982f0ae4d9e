#include "game/collect/RewardCollectMgr.h"

#include <algorithm>
#include <vector>

#include "core/login/LoginUserInfo.h"
#include "frame/currency/AssetUtil.h"
#include "frame/currency/Balances.h"
#include "frame/view/Backdrop.h"
#include "game/collect/RewardConllectItem.h"
#include "game/common/Const.h"
#include "game/sound/SoundManager.h"
#include "platform/draw/DrawList.h"
#include "platform/graphics/Text.h"
#include "platform/input/Probe.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Stage.h"
#include "platform/tween/Tweens.h"

namespace SDKWrapper {

using namespace platform;
using namespace Torvane::SDK;

namespace {

constexpr int kItemCount = 10;
constexpr float kItemSpacingSeconds = 0.02f;
constexpr std::size_t kItemsLeftAtSound = 4;
constexpr int kGlowDotCount = 3;
/// In world units.
constexpr float kAmountRise = 0.2f;
constexpr float kAmountSeconds = 1;
constexpr float kAmountFadeSeconds = 0.3f;
/// In design pixels: how far from its own place the amount may go to find a spot clear of text, in steps of this
/// much, and the gap it keeps to text and to the screen's edge.
constexpr float kFarthestShift = 420;
constexpr float kShiftStep = 6;
constexpr float kClearance = 4;

/// At least this share of the full rise, or it looks stuck.
constexpr float kLeastRiseShare = 0.3f;

Rect Grown(const Rect& rect, float by) {
    return {rect.min - Vec2(by), rect.max + Vec2(by)};
}

/// Also taking in what it passes on its way up by that many design pixels.
Rect Risen(const Rect& rect, float by) {
    return {rect.min - Vec2(0, by), rect.max};
}

float Reach(Vec2 shift) {
    return shift.x * shift.x + shift.y * shift.y;
}

class ClearSpace {
public:
    explicit ClearSpace(std::vector<Rect> readable) : m_readable(std::move(readable)) {}

    bool Holds(const Rect& rect) const {
        const Rect kept = Grown(rect, kClearance);
        if (kept.Intersection(m_screen) != kept) return false;
        return std::ranges::none_of(m_readable, [&](const Rect& other) { return !kept.Intersection(other).IsEmpty(); });
    }

    /// The shift nearest to none that keeps the rectangle clear; none when there is no such shift.
    std::optional<Vec2> NearestShift(const Rect& rect) const {
        std::optional<Vec2> best;
        const int steps = static_cast<int>(kFarthestShift / kShiftStep);
        for (int i = -steps; i <= steps; ++i) {
            for (int j = -steps; j <= steps; ++j) {
                const Vec2 shift = Vec2(i, j) * kShiftStep;
                if (best && Reach(shift) >= Reach(*best)) continue;
                if (Holds({rect.min + shift, rect.max + shift})) best = shift;
            }
        }
        return best;
    }

    /// How far up to `most`, in whole design pixels, the rectangle can rise and stay clear.
    float Rise(const Rect& rect, float most) const {
        float rise = 0;
        while (rise + 1 <= most && Holds(Risen(rect, rise + 1))) ++rise;
        return rise;
    }

private:
    const Rect m_screen = Grown(kDesignScreen, -kClearance);
    std::vector<Rect> m_readable;
};

}  // namespace

RewardCollectMgr& RewardCollectMgr::Instance() {
    return *Slot<Ref<RewardCollectMgr>>();
}

RewardCollectMgr* RewardCollectMgr::TryInstance() {
    return Slot<Ref<RewardCollectMgr>>();
}

void RewardCollectMgr::Awake() {
    Slot<Ref<RewardCollectMgr>>() = this;
    m_amountObj = Find("m_amountObj");
    m_amountLabel = Find("m_amountObj/label");
    m_amountText = Find<Text>("m_amountObj/label/m_amountText");
    m_items.emplace(Find("m_ori"), GetNode());
    m_dotCycleMgr.emplace(Find("m_glowDot"), GetNode());
    Backdrop::OnShown().Add(this, [this] {
        m_openingFrame = TheClock().Frame();
        HideAmount();
        HideFlight();
    });
}

void RewardCollectMgr::Play(int type, Vec2 from, const SpritePtr& /*sprite*/, const std::string& amount) {
    FindTargets();
    m_amountText->SetText("+" + amount);
    if (type == AssetType::kProp) return;

    const bool coins = type == AssetType::kCoins;
    const SpritePtr icon = AssetUtil::GetCurrencySprite(coins ? "GOLD" : "USD");
    m_flightHidden = false;
    for (int i = 0; i < kItemCount; ++i) {
        Node* item = m_items->Spawn();
        item->SetActive(true);
        item->SetAlpha(1);
        item->Get<RewardConllectItem>()->PlayRandom(icon, from, coins ? m_coinPos : m_cashPos,
                                                    kItemSpacingSeconds * float(i), Bind(&RewardCollectMgr::OnLanded));
    }
    if (m_openingFrame == TheClock().Frame()) HideFlight();
}

void RewardCollectMgr::PlayGlowDotEffect(Vec2 from, Action completeAction) {
    FindTargets();
    for (int i = 0; i < kGlowDotCount; ++i) {
        Node* dot = m_dotCycleMgr->Spawn();
        dot->SetActive(true);
        dot->SetWorldPosition(from);
        const Vec2 bend{TheRandom().Below(-3, 3), TheRandom().Below(1, 3)};
        MoveWorldAlong(dot, {from + bend, m_glowPos}, 1, PathType::CatmullRom)
            .Eased(Ease::Linear)
            .OnComplete(this, [this, dot, first = i == 0, completeAction] {
                m_dotCycleMgr->Cycle(dot);
                if (!first) return;
                Call(completeAction);
                Lumo::SoundManager::Instance().PlayOnlySe("Audio/moneyRise");
            });
    }
}

void RewardCollectMgr::FindTargets() {
    if (m_cashPos != Vec2{}) return;
    const Node* balances = GetNode()->Parent()->Find("Canvas/TopView/TvBalanceView");
    m_coinPos = balances->Find("Coin/icon")->WorldPosition();
    m_cashPos = balances->Find("Money/amount")->WorldPosition();
}

void RewardCollectMgr::OnLanded(RewardConllectItem* item) {
    m_items->Cycle(item->GetNode());
    if (m_items->InUse() == kItemsLeftAtSound) Lumo::SoundManager::Instance().Play(Lumo::Const::AUDIO_DIAMOND);
    if (m_items->InUse() > 0) return;
    if (!m_flightHidden) ShowAmount(item->GetNode()->WorldPosition());
    LoginUserInfo::NoticeAccountChange(eCurrency::NONE);
}

// It hangs below the point of landing, or as near there as it covers no text, and rises as far as it can without
// reaching any, fading. It is left out where there is no such place.
void RewardCollectMgr::ShowAmount(Vec2 at) {
    HideAmount();
    const auto flight = ClearFlight(at);
    if (!flight) return;
    m_amountObj->SetActive(true);
    m_amountObj->SetWorldPosition(flight->from);
    m_amountLabel->SetScale(0);
    ScaleTo(m_amountLabel, 1, 0.2f);
    FadeTo(m_amountObj, 0, kAmountFadeSeconds).Delayed(kAmountSeconds - kAmountFadeSeconds);
    MoveWorldYTo(m_amountObj, flight->to.y, kAmountSeconds).OnComplete(this, [this] { m_amountObj->SetActive(false); });
}

void RewardCollectMgr::HideFlight() {
    if (!IsFlying()) return;
    m_flightHidden = true;
    for (Node* item : m_items->Used()) item->SetAlpha(0);
}

void RewardCollectMgr::HideAmount() {
    KillTweens(m_amountObj);
    KillTweens(m_amountLabel);
    m_amountObj->SetActive(false);
    m_amountObj->SetAlpha(1);
    m_amountLabel->SetScale(1);
}

Rect RewardCollectMgr::AmountOnScreen(Vec2 at) {
    m_amountObj->SetWorldPosition(at);
    return Stage::ScreenRect(*m_amountLabel);
}

std::optional<RewardCollectMgr::Flight> RewardCollectMgr::ClearFlight(Vec2 at) {
    const Rect start = AmountOnScreen(at);
    const float fullRise = start.min.y - AmountOnScreen(at + Vec2(0, kAmountRise)).min.y;
    const ClearSpace space(Probe::Readable(GetNode()));
    const auto shift = space.NearestShift(Risen(start, kLeastRiseShare * fullRise));
    if (!shift) return std::nullopt;
    const float rise = space.Rise({start.min + *shift, start.max + *shift}, fullRise);

    m_amountObj->SetWorldPosition(at);
    const Affine toScreen = Stage::ToScreen(*m_amountObj);
    const Vec2 from = m_amountObj->ToWorld() * (toScreen.Inverse() * (toScreen.origin + *shift));
    return Flight{from, from + Vec2(0, kAmountRise * rise / fullRise)};
}

}  // namespace SDKWrapper

#include "game/collect/RewardCollectMgr.h"

#include "core/login/LoginUserInfo.h"
#include "frame/currency/AssetUtil.h"
#include "frame/currency/Balances.h"
#include "game/collect/RewardConllectItem.h"
#include "game/common/Const.h"
#include "game/sound/SoundManager.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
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
    m_amountText = Find<Text>("m_amountObj/m_amountText");
    m_items.emplace(Find("m_ori"), GetNode());
    m_dotCycleMgr.emplace(Find("m_glowDot"), GetNode());
}

void RewardCollectMgr::Play(int type, Vec2 from, const SpritePtr& /*sprite*/, const std::string& amount) {
    FindTargets();
    m_amountText->SetText("+" + amount);
    if (type == AssetType::kProp) return;

    const bool coins = type == AssetType::kCoins;
    const SpritePtr icon = AssetUtil::GetCurrencySprite(coins ? "GOLD" : "USD");
    for (int i = 0; i < kItemCount; ++i) {
        Node* item = m_items->Spawn();
        item->SetActive(true);
        item->Get<RewardConllectItem>()->PlayRandom(icon, from, coins ? m_coinPos : m_cashPos,
                                                    kItemSpacingSeconds * float(i), Bind(&RewardCollectMgr::OnLanded));
    }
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
    ShowAmount(item->GetNode()->WorldPosition());
    LoginUserInfo::NoticeAccountChange(eCurrency::NONE);
}

void RewardCollectMgr::ShowAmount(Vec2 at) {
    KillTweens(m_amountObj);
    m_amountObj->SetActive(true);
    m_amountObj->SetWorldPosition(at);
    m_amountObj->SetScale(0);
    ScaleTo(m_amountObj, 1, 0.2f);
    MoveWorldYTo(m_amountObj, at.y + kAmountRise, 1).OnComplete(this, [this] { m_amountObj->SetActive(false); });
}

}  // namespace SDKWrapper

/*
 * Turns a release on a dot's chest, or a direct OpenBox call, into one reward view: a settle, or a
 * bonus game picked by configured weights. Init must come before opening, since it supplies the
 * dot and the listener. From then on m_checkin blocks a second opening, until a view reports that
 * it failed to show. Both kinds of view report through Follow, which handles the gun and the
 * listener and then runs the step that belongs to that view.
 */
#include "game/bubbles/BubbleCtrl.h"

#include "core/login/LoginUserInfo.h"
#include "game/adapter/SDKAdapter.h"
#include "game/board/DotCtrl.h"
#include "game/bubbles/BubbleMgr.h"
#include "game/common/Const.h"
#include "game/common/Util.h"
#include "game/config/BonusGame.h"
#include "game/config/SDKMgr.h"
#include "game/gun/GunMgr.h"
#include "game/save/GameArchive.h"
#include "game/settle/SettleView.h"
#include "game/sound/SoundManager.h"
#include "platform/graphics/Text.h"
#include "platform/world/Collider.h"

namespace SDKWrapper {

using namespace platform;
using namespace Torvane::SDK;
using Lumo::GameArchive;

/// Apart from the bubble, which a merge may take away while its settle is open.
class BubbleCtrl::ChestSource final : public SettleView::DataSource {
public:
    ChestSource(BubbleCtrl* bubble, SettleType type) : m_bubble(bubble), m_type(type) {}

    std::string GetPrefix() const override {
        // Indexed by the value of SettleType, so the order must match that enum; at() throws for a
        // value past the fourth name.
        constexpr std::array kPrefixes{"BoxSettlement", "doubleBox", "timeBox", "diceBox"};
        return kPrefixes.at(static_cast<std::size_t>(m_type));
    }
    SettleType GetSettleType() const override { return m_type; }
    std::string GetGameCode() const override { return NameOf(eGameCode::plumplum); }
    void OnSettleCompleted(const std::optional<TvGameAward>& award) override {
        // Without an award or a living bubble there is nothing to fly or nowhere to fly from, so
        // the account change is announced directly.
        if (award && m_bubble) return FlyIn(*award, m_bubble->GetNode()->WorldPosition());
        LoginUserInfo::NoticeAccountChange();
    }

private:
    Ref<BubbleCtrl> m_bubble;
    SettleType m_type;
};

const SettleConfig* BubbleCtrl::FindConfig(int level, const std::vector<SettleConfig>& configs) {
    return SettleConfig::Find(level, configs);
}

void BubbleCtrl::Awake() {
    // A link passes over the bubble as if it were its dot.
    Collider* collider = GetNode()->Get<Collider>();
    // The handlers are attached before Init sets the dot, and the dot may go before the bubble, so
    // each call checks it.
    collider->onEnter.Add(this, [this] {
        if (m_dot) m_dot->OnMouseEnter();
    });
    collider->onExit.Add(this, [this] {
        if (m_dot) m_dot->OnMouseExit();
    });
    collider->onUp.Add(this, &BubbleCtrl::OnReleased);
}

void BubbleCtrl::Init(int /*level*/, Lumo::DotCtrl* dot, OnStatusChanged onStatusChanged, bool /*autoOpen*/) {
    SDKAdapter::Track("game_box_show");
    // The count is saved, so a value of 2 shows the hand on this bubble and the next one, then no
    // more.
    if (const int hintsLeft = GameArchive::BubbleGuide(); hintsLeft > 0) {
        Find("m_hand")->SetActive(true);
        GameArchive::SetBubbleGuide(hintsLeft - 1);
    }
    m_dot = dot;
    Find<Text>("m_text")->SetText(dot->GetInfo().displayNumber);
    m_onStatusChanged = std::move(onStatusChanged);
}

void BubbleCtrl::OnReleased() {
    if (!Lumo::Util::IsPointerOverUIObject()) OpenBox();
}

void BubbleCtrl::OpenBox() {
    if (m_checkin) return;
    const int count = GameArchive::ChestSettleCount();
    SDKAdapter::Track("game_box_click");
    // Set before any view is asked for, so a second tap is ignored even while the first view is
    // still on its way.
    m_checkin = true;
    SDKAdapter::Track("player_foam_click", {{"level", count}});

    const auto& config = SDKMgr::rewardConfig();
    if (!config) return OpenSettle(SettleConfig::Roll(nullptr));
    const PopConfig& chests = config->popConfig;
    // The picked index is used as the RewardType itself, so the weights must be listed in the
    // enum's order. No pick counts as 0.
    const auto kind = static_cast<RewardType>(PickByWeight(chests.popGlobal.rewardTypeProbability).value_or(0));
    if (kind == RewardType::Normal) return OpenSettle(SettleConfig::Roll(FindConfig(count, chests.popSettles)));

    // The bubble goes as soon as the game shows. Follow holds its own copy of the listener, so the
    // later destroy still gets through.
    ShowBonusGame(kind, chests.popGlobal.rewardLimit, Follow([bubble = Ref(this)](ViewStatus status) {
                      if (status == ViewStatus::showSuccess) BubbleMgr::Instance().Remove(bubble);
                  }));
}

void BubbleCtrl::OpenSettle(SettleType type) {
    const auto onSettleStatus = [bubble = Ref(this)](ViewStatus status) {
        // Only hidden at this point, because OnSettleCompleted still reads the node's position as
        // the start of the prize's flight. Removal waits for destroy.
        if (status == ViewStatus::showSuccess && bubble) bubble->GetNode()->SetActive(false);
        if (status != ViewStatus::destroy) return;
        BubbleMgr::Instance().Remove(bubble);
        // The raised count is the level with which the next chest looks up its settle config.
        GameArchive::SetChestSettleCount(TruncateToInt(GameArchive::ChestSettleCount() + 1.0));
    };
    Lumo::SoundManager::Instance().PlayOnlySe(Lumo::Const::AUDIO_OPEN_BOX);
    SettleView::Show(std::make_shared<ChestSource>(this, type), Follow(onSettleStatus));
}

/// What a settle and a reward game have in common. It goes on working when the bubble has gone.
OnStatusChanged BubbleCtrl::Follow(OnStatusChanged then) {
    // The listener is copied out of the bubble, since its members may no longer exist when the
    // view closes.
    return [bubble = Ref(this), opener = m_onStatusChanged, then = std::move(then)](ViewStatus status) {
        if (status == ViewStatus::showSuccess) GunMgr::Instance().Hide();
        // A view that failed to show leaves the chest closed, so it can be tapped again.
        if (status == ViewStatus::showFailed && bubble) bubble->m_checkin = false;
        if (status == ViewStatus::destroy) {
            Call(opener, status);
            GunMgr::Instance().Show();
        }
        then(status);
    };
}

}  // namespace SDKWrapper

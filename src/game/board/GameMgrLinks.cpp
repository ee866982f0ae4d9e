/*
 * Takes a link from the press that starts it to whatever its merge sets off. Pointer events move
 * m_status between Begin, Enter and Running while the dots gather in m_link; the release copies
 * them out, scores them and merges them on the board. What the rewards need then travels in a
 * Merge, either straight to Conclude or by way of the gun's view, which leads there once it is
 * destroyed. Conclude starts the level's pass or goes on to AfterMerge, which restarts the hint
 * and sees to the bubble and a new best.
 */
#include "frame/view/Backdrop.h"
#include "game/adapter/SDKAdapter.h"
#include "game/board/Board.h"
#include "game/board/GameConfig.h"
#include "game/board/GameMgr.h"
#include "game/board/Hint.h"
#include "game/board/Link.h"
#include "game/bubbles/BubbleCtrl.h"
#include "game/bubbles/BubbleMgr.h"
#include "game/collect/RewardCollectMgr.h"
#include "game/common/Const.h"
#include "game/common/Util.h"
#include "game/config/SDKMgr.h"
#include "game/gun/GunMgr.h"
#include "game/gun/GunSettleView.h"
#include "game/save/GameArchive.h"
#include "game/screens/GameView.h"
#include "game/sound/SoundManager.h"
#include "platform/services/Haptics.h"
#include "platform/services/Services.h"

namespace Lumo {

using namespace platform;
using namespace SDKWrapper;

/// What a release keeps for later, since the gun's view may stay open long after its dots have been reused.
struct GameMgr::Merge {
    int pow = 0;
    Vec2 position{};
    Color linkColor;
    /// The first chest bubble on the link.
    Ref<BubbleCtrl> bubble;
    /// The gun's view or a reward game has taken this merge's moment, so nothing else opens for it.
    bool triggleShot = false;
};

namespace {

// Longer links are tracked under this length, so a link of eleven counts as 8.
constexpr int kLongestTrackedLink = 8;
// A dot's node with more children than this may carry a bubble, and then as its last child.
constexpr int kPartsOfADot = 3;
constexpr int kRewardedIdentity = 1;
constexpr int kCoinAsset = 0;
/// An Endless game's first powers are each tracked once in a player's life, and the last of them offers a game.
constexpr int kFirstEarlyPow = 2;
constexpr int kLastEarlyPow = 6;

// The gun fires from 1 upwards: with a bigWinCount of 7, six dots give about 0.86 and seven give
// 1.
float GunProgress(std::size_t linkLength) {
    return static_cast<float>(linkLength) / GameConfig::Instance().bigWinCount;
}

/// The first is carried into the merge, and the others are lost.
BubbleCtrl* CarryBubble(const std::vector<DotCtrl*>& dots) {
    BubbleCtrl* carried = nullptr;
    for (const DotCtrl* dot : dots) {
        const Node& node = *dot->GetNode();
        auto* bubble =
            node.ChildCount() > kPartsOfADot ? node.Child(node.ChildCount() - 1)->Get<BubbleCtrl>() : nullptr;
        if (!bubble) continue;
        if (!carried) {
            carried = bubble;
        } else {
            BubbleMgr::Instance().Remove(bubble);
            SDKAdapter::Track("game_box_clear");
        }
    }
    return carried;
}

void GrantGold(float amount, Vec2 from) {
    const auto& signIn = SDKAdapter::loginBackData();
    if (!signIn || signIn->identity != kRewardedIdentity) return;
    // Captures by value, so it may run after GrantGold has returned; nothing flies unless the gold
    // was credited.
    const auto flyIn = [=](bool credited) {
        if (!credited) return;
        RewardCollectMgr::Instance().Play(kCoinAsset, from, nullptr, DefaultText(amount));
        // From the board, beneath a window that opened since the link, such as the cash shower's.
        if (Torvane::SDK::Backdrop::AnyShown()) RewardCollectMgr::Instance().HideFlight();
    };
    SDKAdapter::Increase("GOLD", amount, flyIn, false);
}

void TrackBest(int pow) {
    SDKAdapter::TrackAsKey("game_best", {{"level", pow}, {"ad_id", GameArchive::AdCount()}});
}

void TrackEarlyPowOnce(int pow) {
    // Each power has its own key, so having tracked 3 does not keep 4 from being tracked.
    const std::string key = "HAS_POW_TRACK" + std::to_string(pow);
    if (pow < kFirstEarlyPow || pow > kLastEarlyPow || ThePrefs().GetBool(key)) return;
    TrackBest(pow);
    ThePrefs().SetBool(key, true);
}

}  // namespace

// Callers take the link's first or last dot without asking whether there is one, so a linking
// status has to go with a link that is not empty.
bool GameMgr::IsLinking() const {
    return m_status != GameStatus::Idle && m_status != GameStatus::Settle;
}

void GameMgr::OnCellMouseDown(BaseDot* cell) {
    if (m_status == GameStatus::Settle || !m_board->Holds(cell) || Util::IsPointerOverUIObject()) return;
    // A link still open from an earlier press is dropped without a merge. The new status comes
    // with the call, since DropLink has to see the old one to know that there is a link to clear.
    DropLink(GameStatus::Begin);
    m_hint->Stop();
    Reach(cell);
}

void GameMgr::OnCellMouseEnter(BaseDot* cell) {
    if (!IsLinking() || !m_board->Holds(cell) || !m_link->Accepts(*cell)) return;
    SoundManager::Instance().Play(Const::AUDIO_LINK);
    m_status = GameStatus::Enter;
    Reach(cell);
    // Judged after Reach, which may have shortened the link: with a bigWinCount of 7, going back
    // from the seventh dot to the sixth turns the gun from ready to idle.
    if (GunProgress(m_link->Length()) >= 1) {
        GunMgr::Instance().Ready();
    } else {
        GunMgr::Instance().Idle();
    }
}

void GameMgr::OnCellMouseExit(BaseDot* cell) {
    // Leaving a dot that the link did not accept changes nothing, so the line goes on following
    // the pointer.
    if (IsLinking() && cell == m_link->Dots().back()) m_status = GameStatus::Running;
}

void GameMgr::OnCellMouseDrag(Vec2 pos) {
    if (m_status == GameStatus::Running) m_link->SetOpenEnd(pos);
}

void GameMgr::OnCellMouseUp(BaseDot* /*cell*/) {
    if (!IsLinking()) return;
    // A copy, because Clear empties the link's own list while the merge still needs the dots in
    // their order.
    const std::vector<DotCtrl*> dots = m_link->Dots();
    m_link->Clear();
    // Set before the merge, so that StartHintAfresh finds no link in progress and starts the
    // timer.
    m_status = GameStatus::Idle;
    ShowGauge(0, dots.front()->GetColor());

    // A single dot merges nothing, but its press stopped the hint, so the timer has to be started
    // again.
    if (dots.size() < 2) return m_hint->StartTimer();
    // Until the tutorial is done, a link of two or more dots goes to FinishTutorial instead of
    // being scored here.
    if (!GameArchive::PlayGuide()) return FinishTutorial();
    ScoreLink(dots.front()->GetInfo().pow, static_cast<int>(dots.size()));
    MergeDots(dots);
}

void GameMgr::Reach(BaseDot* cell) {
    m_link->Reach(m_board->CellOf(*cell).dotCtrl);
    ShowGauge(GunProgress(m_link->Length()), m_link->Dots().front()->GetColor());
    if (!GameArchive::VibrateMute()) TheHaptics().LightImpact();
}

void GameMgr::DropLink(GameStatus next) {
    if (IsLinking()) {
        // Before Clear, which leaves no first dot to take the colour from.
        ShowGauge(0, m_link->Dots().front()->GetColor());
        GunMgr::Instance().Idle();
        m_link->Clear();
    }
    m_status = next;
}

void GameMgr::ScoreLink(int pow, int length) {
    m_currentScore = ScoreAfterLink(m_currentScore, pow, length);
    m_gameView->UpdateScore(static_cast<double>(m_currentScore));
    SoundManager::Instance().Play(Const::AUDIO_ELIMINATE);
    SDKAdapter::Track(Const::TRACK_game_play_clearUp + std::to_string(std::min(kLongestTrackedLink, length)));
    GameArchive::SetLinkCount(GameArchive::LinkCount() + 1);
    SDKAdapter::Track(Const::TRACK_play_connect_finish, {{"result", GameArchive::LinkCount()}});
}

void GameMgr::MergeDots(const std::vector<DotCtrl*>& dots) {
    DotCtrl* merged = dots.back();
    const int length = static_cast<int>(dots.size());
    const int linkPow = dots.front()->GetInfo().pow;
    // Filled before the board gets the dots, since position, colour and bubble are read from them.
    // Four dots of power 3 give a pow of 5.
    const Merge merge{.pow = MergedPow(linkPow, length),
                      .position = merged->GetNode()->WorldPosition(),
                      .linkColor = merged->GetColor(),
                      .bubble = CarryBubble(dots),
                      .triggleShot = GunProgress(length) >= 1};

    // The board comes first, so that it stays whole whatever becomes of the rewards.
    m_board->Merge(dots, merge.pow);
    if (merge.triggleShot) {
        ShowGunReward(merge);
    } else {
        Conclude(merge);
    }
    // Comes after triggleShot is settled, so that this link is measured against the length that
    // held while it was drawn.
    GetConnectTargetForGunShot();
    // Only now: Conclude has to see the best from before this merge.
    m_maxPow = std::max(m_maxPow, merge.pow);

    if (length >= m_countForChest && m_status != GameStatus::Settle) {
        SDKMgr::ShowPopView(GameArchive::Level(), merged, merged->GetNode());
    }
    GrantGold(GoldForLink(linkPow, length), merge.position);
}

void GameMgr::ShowGunReward(const Merge& merge) {
    GameArchive::SetGunShotCount(GameArchive::GunShotCount() + 1);
    // Bound to m_game, so that a view closing after another game has started does not conclude
    // this merge there. The merge is captured by value, as the caller's is gone by then. FireGun
    // stays outside the binding and follows the view in any case.
    const auto goOn = m_game->Bind([this, merge](ViewStatus status) {
        if (status == ViewStatus::showFailed) StartHintAfresh();
        if (status == ViewStatus::destroy) Conclude(merge);
    });
    GunSettleView::Show([goOn](ViewStatus status) {
        FireGun(status);
        goOn(status);
    });
}

void GameMgr::Conclude(const Merge& merge) {
    if (m_gameMode == GameMode::Level && m_maxPow >= m_targetPow && !m_passed) {
        Run(Settle());
    } else {
        AfterMerge(merge);
    }
}

// Takes a copy because a reward game opened here sets triggleShot, which then keeps the gun's shot
// from running and has a bubble removed instead of opened.
void GameMgr::AfterMerge(Merge merge) {
    StartHintAfresh();
    if (m_gameMode == GameMode::Endless) {
        if (merge.pow == kLastEarlyPow && SDKMgr::ShowRewardGameBeforLayout(kLastEarlyPow)) merge.triggleShot = true;
        TrackEarlyPowOnce(merge.pow);
    }

    if (merge.pow > m_maxPow) return CelebrateNewBest(merge);
    if (!merge.bubble) return;
    if (merge.triggleShot) {
        BubbleMgr::Instance().Remove(merge.bubble);
    } else {
        merge.bubble->OpenBox();
    }
}

void GameMgr::CelebrateNewBest(const Merge& merge) {
    GameArchive::SetBestPowEachRound(merge.pow);
    m_board->PlayConfetti(merge.position);
    TrackBest(merge.pow);
    // A reward game takes precedence over the shot, and a merge whose triggleShot is set gets no
    // second one.
    if (SDKMgr::ShowRewardGameBeforLayout(merge.pow)) {
        BubbleMgr::Instance().Remove(merge.bubble);
    } else if (!merge.triggleShot) {
        Run(Shot(merge.linkColor));
    }
}

void GameMgr::StartHintAfresh() {
    // The gun's view may report in the middle of the next link, whose release starts the timer.
    if (!IsLinking()) m_hint->StartTimer();
    // Done even in the middle of a link, because the kept path was found on the board from before
    // the merge.
    m_hint->Forget();
}

}  // namespace Lumo

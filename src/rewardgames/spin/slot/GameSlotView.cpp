/*
 * Plays a round on three reels. SpinBegin sets them looping and asks for the outcome; StopReels
 * then lands them on the symbols from PayLine, while BreakOff halts them if the call fails. When
 * the last reel stands, the award sound plays and Settle shows the result.
 */
#include "rewardgames/spin/slot/GameSlotView.h"

#include <fmt/core.h>

#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "frame/log/TvDebug.h"
#include "platform/resources/Resources.h"
#include "rewardgames/spin/common/Blocks.h"
#include "rewardgames/spin/common/SpinGameController.h"
#include "rewardgames/spin/slot/SlotItem.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

/// The strips "Slot/texures/col1" to "col3" are drawn to match.
constexpr SlotItem::StopTable colBegins[GameSlotView::kReels] = {
    {-0.37f, -0.497f, -0.61f, -0.745f, -0.865f, -0.995f, -0.12f, -0.245f},
    {-0.87f, -0.745f, -0.24f, -0.495f, -0.366f, -0.125f, -0.615f, -0.995f},
    {-1.0f, -0.745f, -0.86f, -0.25f, -0.116f, -0.5f, -0.37f, -0.625f},
};

/// The eighth symbol is never an outcome.
constexpr int kTopSymbol = 7;
/// Seconds from one reel to the next, in starting and in stopping.
constexpr float kStagger = 0.2f;

}  // namespace

std::array<int, GameSlotView::kReels> GameSlotView::PayLine(const Balances* reward) {
    const int drawn = TheRandom().Below(1, kTopSymbol + 1);
    // The third reel must differ from the pair. The offset of 0 to 5 plus 1 steps round the seven
    // symbols without coming back: from 3 it gives 4 to 7, 1 or 2, and from 7 it gives 1 to 6.
    if (!reward) return {drawn, drawn, (drawn + TheRandom().Below(0, kTopSymbol - 1)) % kTopSymbol + 1};

    const std::int64_t named = ParseInt64(reward->id).value_or(0);
    // An id above 7 shows symbol 7; an id below 1 or one that can't be read shows the random
    // symbol, still three times.
    const int symbol = named >= 1 ? static_cast<int>(std::min<std::int64_t>(named, kTopSymbol)) : drawn;
    return {symbol, symbol, symbol};
}

void GameSlotView::Awake() {
    SpinnerView::Awake();
    for (int i = 0; i < kReels; ++i) {
        cols[i] = Find(fmt::format("Root/scrollview/col{}", i + 1))->GetOrAdd<SlotItem>();
        cols[i]->Init(TheResources().LoadSprite(fmt::format("Slot/texures/col{}", i + 1)), colBegins[i]);
    }
}

void GameSlotView::Present(Adv block) {
    adv = std::move(block);
    ShowPlays();
    // A block without plays left closes the view as soon as it is presented.
    if (PlaysLeft() > 0) return;
    DisableSpinButton();
    OnClose();
}

void GameSlotView::SpinBegin() {
    // The reels are already turning while the request is out, which covers the wait.
    for (int i = 0; i < kReels; ++i) cols[i]->LoopScroll(i * kStagger);
    mCtr->SendGameEnd(Bind(&GameSlotView::StopReels), Bind(&GameSlotView::BreakOff));
}

void GameSlotView::StopReels(const Adv& outcome) {
    const Balances* reward = outcome.FirstReward();
    TvDebug::Log("GameSlotView->rewards id = " + (reward ? reward->id : "-1"), ColorType::Slot);
    Track(SpinEvent::Complete, {{"ad_need", AdNeed()}, {"result", 1}});

    // Holds its own copy of the outcome, as it runs long after this reference has ended.
    const Action stopped = [this, outcome] {
        TvAudio::Ins().PlaySound(TvAudioRes::GameAward(), Bind([this, outcome] { Settle(outcome); }));
    };
    const auto symbols = PayLine(reward);
    // Reels stop after 0, 0.2 and 0.4 seconds. Only the last carries the callback, so the round
    // settles once.
    for (int i = 0; i < kReels; ++i) cols[i]->ScorllSlot(symbols[i], i * kStagger, i == kReels - 1 ? stopped : nullptr);
}

void GameSlotView::Settle(Adv outcome) {
    Rearm();
    if (outcome.FirstReward()) {
        // With a reward, the activity hook waits until the result has been claimed; without one,
        // it runs right after Show.
        const auto claimed = [this] {
            Refresh();
            m_activityHook();
        };
        return ShowResult(outcome, claimed, PlayArgs());
    }

    // The outcome itself is shown as the next block, so it first takes the total and the play
    // number from the one held.
    outcome.total = adv.total;
    outcome.level = TruncateToInt(PlayNumber(adv));
    Show(std::move(outcome), mViewImp, dataSource);
    m_activityHook();
}

void GameSlotView::BreakOff(const MsgAckRoot& reply) {
    // No outcome will come to stop the reels, so their looping is ended here.
    for (SlotItem* reel : cols) reel->KillTween();
    Rearm();
    ReportFailedEnd(reply);
}

}  // namespace Torvane::SDK

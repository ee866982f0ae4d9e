/*
 * Runs the prize ring from the press to the settle dialog. Show fills the cells and rests the
 * light on a random one; a press sends the end call, and OnSpun looks for the reply's pick among
 * the prizes. rollAni and DecideStep then call each other through DelayRun: the light speeds up,
 * runs at least five laps and slows down onto the pick. isRoll is set at the press, and each way
 * out must clear it, or later presses do nothing.
 */
#include "rewardgames/spin/lucky/RaffleSpinWidget.h"

#include <algorithm>

#include "core/datasource/BIDataSource.h"
#include "core/device/PhoneInfoWrapper.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"
#include "frame/log/TvDebug.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/common/Toasts.h"
#include "rewardgames/spin/lucky/LuckyCash.h"
#include "rewardgames/spin/lucky/PrizePicture.h"
#include "rewardgames/spin/lucky/SpinSettleWidget.h"
#include "rewardgames/spin/lucky/TvRaffleController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kWidestPicture = 160;

// The light's waits, in seconds. They are floats on purpose: five speed-ups leave a hair more than kFastDelay, and so
// there is a sixth.
constexpr float kFirstDelay = 0.3f;
constexpr float kFastDelay = 0.1f;
constexpr float kSpeedUp = 0.04f;
constexpr float kSlowDown = 0.4f;
constexpr int kLaps = 5;
constexpr int kSlowSteps = 5;

/// For a reply that grants something without naming its pick.
RaffleSpinItemData UnnamedPrize(const Adv& adv) {
    RaffleSpinItemData prize;
    // A reward without a readable amount counts as 1; without any reward the amount stays 0.
    if (const Balances* reward = adv.FirstReward()) prize.amount = PrizeAmountOf(*reward).value_or(1);
    return prize;
}

}  // namespace

void RaffleSpinItem::Show(const RaffleSpinItemData& data) {
    mData = data;
    SetLight(false);
    Find<Text>("amount")->SetText(mData.AmountText());
    Find("icon")->GetOrAdd<PrizePicture>()->Load(mData.icon, [](Node& picture) {
        // Only the width is limited: a picture 320 wide is halved, one 100 wide keeps its size.
        if (picture.Size().x > kWidestPicture) picture.SetScale(kWidestPicture / picture.Size().x);
    });
}

void RaffleSpinItem::SetLight(bool show) {
    Find("select")->SetScale(show ? 1.f : 0.f);
}

void RaffleSpinWidget::Awake() {
    dataSource =
        std::make_shared<BIDataSource>(NameOf(eGameCode::spin), "spin_video", "spin_double", "spin_ins", "spin_banner");
    Find<Button>("spinbtn")->onClick.Add(this, &RaffleSpinWidget::OnSpinBtn_Click);
}

void RaffleSpinWidget::Show(const Adv& adv, const DataSourcePtr&, const DelegatePtr& viewImp) {
    mViewImp = viewImp;
    // The page was asked for again while a spin is under way, which must still end in its prize.
    if (isRoll) return;

    mAdv = adv;
    mData = PayloadOf<RaffleSpinData>(adv).value_or(RaffleSpinData());
    GetNode()->SetActive(!mData.spins.empty());
    FillRing();
    ShowCost();
}

void RaffleSpinWidget::FillRing() {
    mItemList.clear();
    for (Node* cell : Find("roll")->Children()) {
        // The index stops growing once the prizes run out, so all later cells are hidden too.
        // Eight cells and six prizes leave a ring of six.
        const std::size_t index = mItemList.size();
        cell->SetActive(index < mData.spins.size());
        if (!cell->IsActive()) continue;
        mItemList.push_back(cell->GetOrAdd<RaffleSpinItem>());
        mItemList.back()->Show(mData.spins[index]);
    }
    if (mItemList.empty()) return;
    id = TheRandom().Below(0, CellCount());
    mItemList[id]->SetLight(true);
}

void RaffleSpinWidget::ShowCost() {
    Find<Text>("spinbtn/num")
        ->SetText(Format(Translate("lucky.spinCost"), LuckyCash::Price(mData.cost), LuckyCash::Symbol()));
}

void RaffleSpinWidget::OnSpinBtn_Click() {
    if (mAdv.total <= mAdv.level) {
        return PhoneInfoWrapper::ShowCenterToast(Translate("No times to play"), kSpinToastSeconds);
    }
    if (isRoll || !LuckyCash::CheckAffordable(mData.cost)) return;
    isRoll = true;

    // Taken once, so that a failure passes back exactly the amount that was passed as negative at
    // the press.
    const double price = LuckyCash::Price(mData.cost);
    const auto failed = [this, price] {
        TvRaffleController::Instance().ShowCach(price);
        isRoll = false;
    };
    TvRaffleController::Instance().ShowCach(-price);
    TvRaffleController::SendEnd(eGameCode::spin, std::nullopt, Bind(&RaffleSpinWidget::OnSpun), Bind(failed));
    AppsFlyerEventTracker::Track(eventGameTrack::Lucky_LuckySpin_spin);
}

void RaffleSpinWidget::OnSpun(const Adv& adv) {
    mAdv = adv;
    // If the payload cannot be read, the old mData stays in use, and without this reset the last
    // spin's pick would count as the new one.
    mData.spin.reset();
    mData = PayloadOf<RaffleSpinData>(adv).value_or(mData);
    ShowCost();
    for (const RaffleSpinItemData& prize : mData.spins) Assets::LoadFromWWW(prize.icon, {});

    const auto isPick = [this](const RaffleSpinItemData& prize) { return mData.spin && prize.id == mData.spin->id; };
    const auto pick = std::ranges::find_if(mData.spins, isPick);
    const auto cell = static_cast<int>(pick - mData.spins.begin());
    // The position in the reply's list is used as the cell's number, so the list must keep the
    // ring's order. Without a pick, or with one beyond the filled cells, the prize is shown
    // without a run; this also keeps rollAni from dividing by an empty ring's size.
    if (pick == mData.spins.end() || cell >= CellCount()) {
        isRoll = false;
        return showReward();
    }
    // Below zero, the countdown in DecideStep cannot hit 0 while the light is still speeding up.
    times = -1;
    rollStart = false;
    rollAni(id, cell, kFirstDelay);
}

void RaffleSpinWidget::rollAni(int now, int end, float delay) {
    const int next = (now + 1) % CellCount();
    mItemList[now]->SetLight(false);
    mItemList[next]->SetLight(true);
    DelayRun(delay, [this, next, end, delay] { DecideStep(next, end, delay); });
}

void RaffleSpinWidget::DecideStep(int now, int end, float delay) {
    if (rollStart) {
        // Applies once: at five steps left the delay goes from about 0.06 to 0.46, which is above
        // kFirstDelay, so the last five steps all wait 0.46 seconds.
        if (delay < kFirstDelay && times <= kSlowSteps) delay += kSlowDown;
    } else if (delay > kFastDelay) {
        delay -= kSpeedUp;
    } else {
        rollStart = true;
        // Whole laps plus the way to the pick. In a ring of 8 with the light on 1 and the pick on
        // 5, that is 40 + 4 = 44 steps, and 1 + 44 = 45 leaves 5 when divided by 8.
        times = kLaps * CellCount() + (end - now + CellCount()) % CellCount();
    }
    // Compares before it decrements, so the light stops in the call that finds 0, when all counted
    // steps are done.
    if (times-- != 0) return rollAni(now, end, delay);

    TvDebug::LogFormat("RaffleSpinWidget->now{0} end:{1}", ColorType::Raffle, now, end);
    isRoll = false;
    id = end;
    showReward();
}

void RaffleSpinWidget::showReward() {
    TvRaffleController::Instance().ShowCach(0);
    mSettleWidget->Show(mAdv, mData.spin.value_or(UnnamedPrize(mAdv)), dataSource, mViewImp);
}

}  // namespace Torvane::SDK

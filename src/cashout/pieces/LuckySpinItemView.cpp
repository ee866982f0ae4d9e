/*
 * Runs the light round the ring and hands out what the settle grants. A tap starts a video, a paid
 * video starts the fast laps, and the settle is requested a second after the first lap ends. Its
 * answer names the slot: StopSpin slows the light to the end of the lap and StopNSpin takes it on
 * to the winner. These routines share time and m_Index, so the fast laps must be cancelled before
 * the slowdown starts. Meanwhile m_win holds the reward, and taking it out empties it, so it is
 * handed over once.
 */
#include "cashout/pieces/LuckySpinItemView.h"

#include "cashout/pieces/DebrisDataManager.h"
#include "cashout/pieces/TvFragmentWebRequestManager.h"
#include "cashout/pieces/WinBigPrizesView.h"
#include "frame/audio/SoundManager.h"
#include "frame/timers/TimeUtlis.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

using Service = TvFragmentWebRequestManager;

// All in seconds.
constexpr float kFastestStep = 0.05f;
constexpr float kSlowestStep = 0.5f;
constexpr float kSpeedUp = 0.15f;
constexpr float kSlowDown = 0.1f;
constexpr float kSettleDelay = 1;

}  // namespace

void LuckySpinItem::SetAccountData() {
    AccountData granted = DebrisDataManager::ins().GetAccountData();
    // For a piece, the slot's own picture replaces the one that came with the reward.
    if (m_offer.type == DebrisConfig::kPiece) granted.img_drs = m_offer.img_drs;
    m_AccountData = Completed(m_AccountData, m_offer, granted);
}

void LuckySpinItemView::_Init() {
    m_LuckySpinItems = CellsOf<LuckySpinItem>(*Find("m_LuckySpinItems"));
    Find<Button>("m_StartBtn")->onClick.Add(this, &LuckySpinItemView::OnStart);
}

void LuckySpinItemView::_RefreshData(const LuckySpinData& data) {
    ResetSpin();
    m_IsOpen = false;
    FillCells(m_LuckySpinItems, data.luckySpinItemDatas);
    m_filledSlots = static_cast<int>(std::min(m_LuckySpinItems.size(), data.luckySpinItemDatas.size()));
    if (m_Index >= LapLength()) m_Index = 0;
}

void LuckySpinItemView::OnDisable() {
    m_IsOpen = false;
    // The light will not arrive, but what was won stays won.
    if (const auto win = std::exchange(m_win, std::nullopt)) RewardSlot::GrantProp(*win);
}

void LuckySpinItemView::OnStart() {
    if (!Service::CheckCampaign() || WinBigPrizesView::ins()->IsPlaying()) return;
    Service::Track("Fragments_LuckySpin_spin");
    m_IsOpen = true;
    Service::Inst().ShowADSpin(Service::kVideoPlacement, Bind(&LuckySpinItemView::OnVideoPaid),
                               Bind([this] { m_IsOpen = false; }));
}

void LuckySpinItemView::OnVideoPaid() {
    // A reward that comes late finds the ring idle.
    m_IsOpen = true;
    CancelJobs();
    ResetSpin();
    HideAllLight();
    m_LightTask = Run(StartSpin([this] { Run(TimeUtlis::Delay(kSettleDelay, [this] { Account(); })); }));
}

void LuckySpinItemView::Account() {
    const auto settled = [ring = Ref<LuckySpinItemView>(this)](const WinData& win) {
        // A ring that is gone or no longer running cannot show the result, so the reward is
        // granted directly.
        if (ring && ring->IsRunning()) return ring->OnSettled(win.id);
        RewardSlot::GrantProp(RewardSlot::UnslottedReward());
    };
    Service::Inst().SettleWheel(settled, Bind([this] {
                                    GoIdle();
                                    Service::ShowToast(Service::kSettleFailedToast);
                                }));
}

void LuckySpinItemView::OnSettled(int id) {
    if (id < m_filledSlots) {
        m_LightTask.Cancel();
        HideAllLight();
        m_LuckySpinItems[id]->SetAccountData();
        // Stored before the light slows down, so that OnDisable can still grant it. SetAccountData
        // must come first, as it completes the record copied here.
        m_win = m_LuckySpinItems[id]->GetAccountData();
        m_LightTask = Run(StopSpin(id));
    } else {
        GoIdle();
        WinBigPrizesView::ins()->ShowAccountView(RewardSlot::UnslottedReward());
    }
    Service::Track("Fragments_LuckySpin_getclick");
}

void LuckySpinItemView::GoIdle() {
    m_LightTask.Cancel();
    HideAllLight();
    m_IsOpen = false;
    ResetSpin();
}

Routine LuckySpinItemView::StartSpin(Action callback) {
    // Starts from the light's last place, so the first lap may be short: from slot 5 of 8 it
    // lights 5, 6 and 7, then runs callback. The exchange empties callback, so later laps do not
    // run it again.
    for (int index = m_Index;; index = (index + 1) % LapLength()) {
        m_Index = index;
        // The floor keeps the wait above zero: 0.2 falls to about 0.05 after one slot and stays
        // there.
        time = std::max(time, kFastestStep);
        Light(index);
        co_await Seconds(time);
        time -= kSpeedUp;
        m_LuckySpinItems[index]->HideLight();
        if (index + 1 >= LapLength()) Call(std::exchange(callback, {}));
    }
}

// With the light on slot 5 of 8 and slot 2 as the winner, this lights 5, 6 and 7, and StopNSpin
// then lights 0, 1 and 2.
Routine LuckySpinItemView::StopSpin(int id) {
    for (int index = m_Index; index < LapLength(); ++index) {
        Light(index);
        co_await Seconds(NextSlowStep());
        m_LuckySpinItems[index]->HideLight();
    }
    m_LightTask = Run(StopNSpin(id));
}

Routine LuckySpinItemView::StopNSpin(int id) {
    for (int index = 0; index <= id; ++index) {
        Light(index);
        co_await Seconds(NextSlowStep());
        if (index < id) m_LuckySpinItems[index]->HideLight();
    }
    m_Index = id;
    m_IsOpen = false;
    if (const auto win = std::exchange(m_win, std::nullopt)) WinBigPrizesView::ins()->ShowAccountView(*win);
}

// Each wait is longer than the last until the cap: from 0.05 seconds the steps are about 0.05,
// 0.15, 0.25, 0.35, 0.45 and then 0.5 each time.
float LuckySpinItemView::NextSlowStep() {
    const float step = std::min(time, kSlowestStep);
    time = step + kSlowDown;
    return step;
}

void LuckySpinItemView::Light(int index) {
    if (SoundManager* sounds = SoundManager::_ins()) sounds->PlayAudio();
    m_LuckySpinItems.at(index)->ShowLight();
}

void LuckySpinItemView::HideAllLight() {
    for (LuckySpinItem* slot : m_LuckySpinItems) slot->HideLight();
}

}  // namespace Torvane::SDK

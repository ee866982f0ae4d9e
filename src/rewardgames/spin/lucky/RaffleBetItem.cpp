/*
 * Keeps one raffle row up to date. Show stores the data and the time, and from then on the
 * countdown is worked out in every Update as ttl less the seconds since that time. The end of a
 * round and a placed bet both lead to Renew, which picks this raffle out of the reply, fills the
 * row again and tells the list through onRenewed.
 */
#include "rewardgames/spin/lucky/RaffleBetItem.h"

#include <algorithm>
#include <utility>

#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/timers/LeaveTimeTool.h"
#include "frame/util/GameUtils.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/lucky/LuckyCash.h"
#include "rewardgames/spin/lucky/PrizePicture.h"
#include "rewardgames/spin/lucky/TvRaffleController.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr int kMinute = 60;
constexpr float kHour = 3600;
constexpr double kClockZoneHours = 8;
constexpr int kLastTrackedId = 4;
constexpr float kLargestPicture = 184;

// mStartTime and Remaining both read this clock and only their difference is used, so the zone
// drops out.
DateTime RaffleClock() {
    return GameUtils::ConvertTimeToUtc(DateTime::FromUnixMilliseconds(TheClock().LocalMilliseconds()), kClockZoneHours);
}

/// Grows as the round runs out. The order and the width of the operations decide how halves round.
int SimulatedParticipants(const RaffleBetItemData& raffle, int remaining) {
    // That is inteval + 1 - remaining / 3660. With inteval 1, npc 100 and 1830 seconds left, the
    // share is 2 - 0.5 = 1.5, which gives 150; at 0 seconds it gives 200.
    const float share = raffle.inteval + 1 + static_cast<float>(remaining) / -60.f / 61.f;
    return std::max(0, RoundToInt(share * static_cast<float>(raffle.npc)));
}

void TrackBet(int id, const char* result) {
    if (id < 1 || id > kLastTrackedId) return;
    AppsFlyerEventTracker::Track(Format("Lucky_Betting_prize{0}_click", id), {{"result", result}});
}

}  // namespace

void RaffleBetItem::Awake() {
    m_betButton = Find("betbg/betbtn");
    m_ticket = Find("betbg/showbet");
    m_countdown = Find("betbg/leavetime")->GetOrAdd<LeaveTimeTool>();
    m_betButton->Get<Button>()->onClick.Add(this, &RaffleBetItem::OnGetBetBtn_Click);
}

void RaffleBetItem::Show(const RaffleBetItemData& data) {
    // Stored first, because Remaining and ShowParticipants below work from mData.
    mData = data;
    mStartTime = RaffleClock();

    Find<Text>("name")->SetText("");
    Find("icon")->GetOrAdd<PrizePicture>()->Load(data.icon, [this](Node& picture) {
        // Shrinks but does not enlarge: 368 by 200 gets the scale 0.5, while 100 by 80 keeps 1.
        picture.SetScale(kLargestPicture / std::max({kLargestPicture, picture.Size().x, picture.Size().y}));
        Find<Text>("name")->SetText(mData.title);
    });

    m_betButton->SetActive(data.no.empty());
    m_betButton->Find<Text>("bet_text")->SetText(NumberText(LuckyCash::Price(data.cost)));
    m_ticket->SetActive(!data.no.empty());
    m_ticket->Find<Text>("number")->SetText(data.no);

    per = now = Remaining();
    m_countdown->UpdateTime(now, /*roll=*/false);
    ShowParticipants();
}

int RaffleBetItem::Remaining() const {
    const std::int64_t elapsed = GameUtils::ToSeconds(RaffleClock()) - GameUtils::ToSeconds(mStartTime);
    return TruncateToInt(static_cast<double>(mData.ttl - elapsed));
}

void RaffleBetItem::showLeaveTime() {
    now = Remaining();
    const int before = std::exchange(per, now);
    // Only the step from 0 to -1 asks for the next round. In the next frame per is -1 as well, so
    // the request is not repeated while the reply is on its way.
    if (now == -1 && before == 0) return Refresh();
    if (now < 0 || now == before) return;

    m_countdown->UpdateTime(now, /*roll=*/false);
    // With inteval 1, the count stays 0 down to 3541 seconds. At 3540 the first minute is over and
    // the value is a whole minute, so the first simulated count appears right then.
    if (IsInFirstMinute() || (now > 0 && now % kMinute == 0)) ShowParticipants();
}

bool RaffleBetItem::IsInFirstMinute() const {
    return std::int64_t{RoundToInt(mData.inteval * kHour)} - now < kMinute;
}

void RaffleBetItem::ShowParticipants() {
    const int count = IsInFirstMinute() ? 0 : SimulatedParticipants(mData, now);
    Find<Text>("betbg/joinnum")->SetText(Format(Translate("{0} Participated"), count));
}

void RaffleBetItem::Refresh() {
    const auto begun = [this, id = mData.id](const Adv& block) { Renew(id, block); };
    TvRaffleController::SendBegin(eGameCode::raffle, Bind(begun), {}, /*showLoading=*/false);
}

void RaffleBetItem::Renew(int id, const Adv& block) {
    const RaffleBetData payload = PayloadOf<RaffleBetData>(block).value_or(RaffleBetData());
    const auto found = std::ranges::find(payload.raffles, id, &RaffleBetItemData::id);
    if (found == payload.raffles.end()) return;
    // A recycled row must not draw the old raffle, but the list still has to hear of it to keep
    // its entry current.
    if (id == mData.id) Show(*found);
    onRenewed(*found);
}

void RaffleBetItem::OnGetBetBtn_Click() {
    if (m_betIsOut || !LuckyCash::CheckAffordable(mData.cost)) return;
    m_betIsOut = true;

    const auto release = Bind([this] { m_betIsOut = false; });
    // The id is taken at the press, since mData may belong to another raffle when the reply comes.
    // Both outcomes release m_betIsOut, without which the row would ignore further presses.
    const auto placed = [release, renew = Bind(&RaffleBetItem::Renew), id = mData.id](const Adv& block) {
        release();
        renew(id, block);
        TvRaffleController::Instance().ShowCach(0);
        TrackBet(id, "1");
    };
    const auto failed = [release, id = mData.id] {
        release();
        TrackBet(id, "0");
    };
    TvRaffleController::SendEnd(eGameCode::raffle, std::to_string(mData.id), placed, failed);
}

}  // namespace Torvane::SDK

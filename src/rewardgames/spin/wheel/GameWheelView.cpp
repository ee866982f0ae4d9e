/*
 * Builds the prize wheel and runs a spin from the button to the result. Present turns the payload
 * into segments and files them by prize id. SpinBegin keeps the wheel turning while the end
 * request is out; OnSettled then picks the length of the run-out, DOSpin aims it at the won
 * segment, and OnStopped and Award finish the play. A failed request stops the wheel, rearms the
 * view and reports the reply.
 */
#include "rewardgames/spin/wheel/GameWheelView.h"

#include <algorithm>
#include <cmath>

#include "core/server/Awards.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"
#include "rewardgames/spin/common/SpinGameController.h"
#include "rewardgames/spin/wheel/GameWheelArraw.h"
#include "rewardgames/spin/wheel/GameWheelItem.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kSegmentTemplate[] = "Wheel/Prefab/item";

constexpr float kTurn = 360;
constexpr float kTurnsPerSecond = 2;
/// A spin lasts this long with the wait for the server, unless that would leave less than the shortest run-out.
constexpr double kSpinSeconds = 5;
constexpr double kShortestRunOut = 3;
// As long as the two half-second fades of GameWheelItem::Highlight, so that the result waits for
// them; change them together.
constexpr float kHighlightSeconds = 1;
/// A wedge narrower than 30 degrees no longer holds its icon and amount.
constexpr std::size_t kMostSegments = 12;

// Floor rather than truncation keeps the result from 0 up to 360 for negative angles too: -90
// gives -90 + 360 = 270.
float WithinOneTurn(float degrees) {
    return degrees - kTurn * std::floor(degrees / kTurn);
}

}  // namespace

void GameWheelView::Awake() {
    SpinnerView::Awake();
    turnTable = Find("Root/turnTable");
    zhizhen = Find("Root/arraw")->GetOrAdd<GameWheelArraw>();
    guang = Find<Image>("Root/guang");
    dengguang1 = TheResources().LoadSprite("Wheel/Texture/dengguang1");
    dengguang2 = TheResources().LoadSprite("Wheel/Texture/dengguang2");
}

void GameWheelView::Update() {
    if (!beginSpin) return;
    offset += TheClock().DeltaTime();
    // The two sprites change places every second. OnStopped sets `offset` back to 0, so each
    // run-out starts with the first.
    guang->SetSprite(FloorToInt(offset) % 2 == 0 ? dengguang1 : dengguang2);
}

// Refreshing.

void GameWheelView::Present(Adv block) {
    adv = std::move(block);
    std::optional<RouletteInfo> wheel = ReadPayload<RouletteInfo>(adv);
    // A payload that cannot be read is reported, and the segments stay as they were.
    if (!wheel) return DelegatePtr(mViewImp)->OnFailed(ResultType::Unknown);

    m_pastTheCap.clear();
    if (wheel->rewards.size() > kMostSegments) {
        Log::Warning(Format("The wheel shows {0} of its {1} prizes", kMostSegments, wheel->rewards.size()));
        const auto cap = wheel->rewards.begin() + kMostSegments;
        // Of 14 prizes, 12 get a segment and 2 are kept here, since the server may still award one
        // of them. They are moved out before the erase below destroys their places.
        m_pastTheCap.assign(std::make_move_iterator(cap), std::make_move_iterator(wheel->rewards.end()));
        wheel->rewards.erase(cap, wheel->rewards.end());
    }
    ShowPlays();
    BuildWheel(std::move(wheel->rewards));
    if (PlaysLeft() > 0) return;

    DisableSpinButton();
    btnSpinVideo->GetNode()->SetActive(false);
    btnSpinTip->SetText(Translate("SPIN"));
    OnClose();
}

void GameWheelView::BuildWheel(std::vector<Balances> prizes) {
    const int rewardNum = static_cast<int>(prizes.size());
    // With an unchanged count the segments are reused and the wheel keeps its angle. Another count
    // needs new ones, because a segment takes its place only once.
    if (rewardNum != turnTable->ChildCount()) {
        turnTable->DestroyChildren();
        turnTable->SetAngle(0);
        for (int i = 0; i < rewardNum; ++i) TheTemplates().Instantiate(kSegmentTemplate, turnTable);
    }

    // Reused segments may show other prizes now, so the old ids must not lead to them.
    mItemDic.clear();
    for (int i = 0; i < rewardNum; ++i) {
        LocalizeCash(prizes[i]);
        auto* segment = turnTable->Child(i)->GetOrAdd<GameWheelItem>();
        segment->SetData(prizes[i], i, rewardNum);
        mItemDic[prizes[i].id] = segment;
    }
}

// Spinning.

Tween GameWheelView::TurnWheelTo(float degrees, float seconds) {
    return TweenValue(this, WithinOneTurn(turnTable->Angle()), degrees, seconds,
                      [this](float turned) { turnTable->SetAngle(-turned); });
}

void GameWheelView::SpinBegin() {
    // One turn in half a second. A full turn ends on the picture it began with, so the loop has no
    // seam.
    m_loop = TurnWheelTo(WithinOneTurn(turnTable->Angle()) + kTurn, 1 / kTurnsPerSecond);
    m_loop.Eased(Ease::Linear).Looped(kEndless);

    // The clock is read when the request goes out, so the wait for the server can be taken off the
    // spin.
    const auto settled = [this, start = TheClock().RealTime()](const Adv& outcome) {
        OnSettled(outcome, TheClock().RealTime() - start);
    };
    const auto failed = [this](const MsgAckRoot& reply) {
        m_loop.Kill();
        Rearm();
        ReportFailedEnd(reply);
    };
    mCtr->SendGameEnd(Bind(settled), Bind(failed));
}

void GameWheelView::OnSettled(const Adv& outcome, double secondsSpun) {
    m_loop.Kill();
    // A reply after 1 second leaves 4 for the run-out; one after 4 seconds would leave 1, so the
    // shortest, 3, applies.
    const auto duration = static_cast<float>(std::max(kShortestRunOut, kSpinSeconds - secondsSpun));
    if (const Balances* reward = outcome.FirstReward()) {
        DOSpin(reward->id, duration, outcome);
    } else {
        // Without a reward there is no segment to stop on, and the play goes to Award at once.
        Award(nullptr, outcome);
    }
    // Tracked once the server has settled the play, while a run-out is still turning.
    Track(SpinEvent::Complete, {{"ad_need", AdNeed()}, {"level", outcome.level}, {"result", 1}});
}

void GameWheelView::ShowInPlaceOfTheLast(const std::string& id) {
    const auto prize = std::ranges::find(m_pastTheCap, id, &Balances::id);
    if (prize == m_pastTheCap.end() || turnTable->ChildCount() == 0) return;
    const int last = turnTable->ChildCount() - 1;
    auto* segment = turnTable->Child(last)->GetOrAdd<GameWheelItem>();
    // The old id has to go before SetData overwrites it in the segment. Left in the map, it would
    // lead to a segment that shows another prize.
    mItemDic.erase(segment->Data().id);
    LocalizeCash(*prize);
    // Same index and count as before, so the segment's angle to the pointer stays the same.
    segment->SetData(*prize, last, turnTable->ChildCount());
    mItemDic[id] = segment;
}

void GameWheelView::DOSpin(const std::string& id, float duration, const Adv& outcome) {
    if (!mItemDic.contains(id)) ShowInPlaceOfTheLast(id);
    const auto found = mItemDic.find(id);
    // The account has the prize whether or not the wheel can show it.
    if (found == mItemDic.end()) return Award(nullptr, outcome);

    const Ref<GameWheelItem> winner = found->second;
    beginSpin = true;
    // Whole turns are added so that the wheel still ends on the winner. For an item angle of 135
    // and 4 seconds the target is 135 + 360 * 8 = 3015 degrees.
    const float target = winner->ItemAngle() + kTurn * RoundToInt(kTurnsPerSecond * duration);
    // The item angle adds its share of time at two turns a second: 135 / 720 + 4 = 4.1875 seconds.
    // A negative angle shortens the run-out.
    const float seconds = winner->ItemAngle() / (kTurn * kTurnsPerSecond) + duration;
    Log::Error(Format("angle={0}  duration={1}", target, seconds));
    TurnWheelTo(target, seconds).Eased(Ease::OutExpo).OnComplete([=, this] { OnStopped(winner, outcome); });
}

/// `winner` is null when an opening has rebuilt the wheel meanwhile.
void GameWheelView::OnStopped(GameWheelItem* winner, const Adv& outcome) {
    if (winner) winner->Highlight();
    beginSpin = false;
    offset = 0;
    zhizhen->Rest();
    Sequence(this).Wait(kHighlightSeconds).Do([this, outcome, segment = Ref(winner)] { Award(segment, outcome); });
}

void GameWheelView::Award(GameWheelItem* winner, const Adv& outcome) {
    m_activityHook();
    const auto showResult = [this, outcome, segment = Ref(winner)] {
        Rearm();
        // A play without a reward shows no result dialog and only refreshes.
        if (!outcome.FirstReward()) return Refresh();
        // Must come before ShowResult, whose dialog shows the prop chosen here. The segment is
        // null when the wheel could not show the prize or has been rebuilt.
        if (segment && segment->Data().zichanleixing == AssetType::kProp) segment->SetProp();
        ShowResult(
            outcome, [this] { Refresh(); }, PlayArgs());
    };
    TvAudio::Ins().PlaySound(TvAudioRes::GameAward(), Bind(showResult));
}

}  // namespace Torvane::SDK

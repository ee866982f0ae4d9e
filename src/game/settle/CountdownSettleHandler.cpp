/*
 * Lowers the video offer one multiple at a time while a progress bar drains, and closes the view
 * at the end. The state behind it is m_times, which the label, the offer text and Multiple() read.
 * Each pass moves the bar to 0 in 4 seconds and then calls StepDown, so 7 passes take 28 seconds.
 */
#include "game/settle/CountdownSettleHandler.h"

#include "game/common/Util.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/tween/Tweens.h"

namespace SDKWrapper {

using namespace platform;

namespace {

constexpr float kStepSeconds = 4;
constexpr float kCountSeconds = 1;

}  // namespace

void CountdownSettleHandler::OnAmountChanged(double amount) {
    DoubleText()->SetText(Symbol() + BareText(m_times * amount));
}

void CountdownSettleHandler::OnPrepareCompleted() {
    ShowTimes();
    // The number of passes is read here, while m_times is still 7, so the last StepDown leaves it
    // at 0.
    m_countdown = Sequence(this)
                      .Then(FillTo(Find<Image>("offer/m_tubeImage/m_progressBar"), 0, kStepSeconds))
                      .Do({this, &CountdownSettleHandler::StepDown})
                      .Looped(m_times)
                      .OnComplete(this, [this] { Close(); });
}

void CountdownSettleHandler::OnHandleClicked() {
    // Stopped before the claim, or the multiple would go on falling and the view could close
    // during the video.
    m_countdown.Kill();
    ClaimByVideo("_double_cd");
}

void CountdownSettleHandler::ShowTimes() {
    Find<Text>("offer/badge/m_timesText")->SetText("x" + std::to_string(m_times));
}

void CountdownSettleHandler::StepDown() {
    --m_times;
    ShowTimes();
    const double total = GameAward().total;
    // m_times is already lowered, so m_times + 1 is the old multiple: with a total of 10, the step
    // from 7 to 6 counts from 70 down to 60.
    Lumo::Util::NumberTo(total * (m_times + 1), total * m_times, kCountSeconds,
                         Bind([this](double amount) { DoubleText()->SetText(BareText(amount)); }));
}

}  // namespace SDKWrapper

/*
 * Opens the novice program's first window, shows the promised amount on it and turns the player's
 * claim into running tasks. The controller opens the window and gives it the delegate. A click
 * stores the new state and shrinks the window's body; the end of that tween opens the program's
 * main window with the same delegate, reports the first progress and closes this one.
 */
#include "cashout/tasks/novice/NWDStartController.h"

#include <cmath>

#include "cashout/tasks/novice/NWDController.h"
#include "frame/view/Global.h"
#include "frame/view/VPath.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/text/Numbers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

constexpr float kLightTurnSeconds = 3;
constexpr float kShrinkSeconds = 0.5f;
/// The number picture is a strip of 0 to 10.
constexpr float kNumberCells = 11;

void NWDStartView::Awake() {
    Node* light = Find("Main/light");
    // The light moves in whole degrees: 12.6 is set as 13.
    const auto turn = [light](double degrees) { light->SetAngle(static_cast<float>(RoundToInt(degrees))); };
    TweenValue(light, 180, -180, kLightTurnSeconds, turn).Eased(Ease::Linear).Looped(kEndless);

    ShowAmount(NWDModel::Inst().Amount());
    Find<Button>("Main/claimBtn")->onClick.Add(this, &NWDStartView::ClaimBtnOnClick);
}

void NWDStartView::ShowAmount(float amount) {
    Find<Text>("Main/amount")->SetText(CashSentence("NoviceAmount", NumberText(amount)));
    // The offset is a share of the whole strip: an amount of 5 gives 5 / 11, about 0.45, where the
    // sixth cell begins.
    Find<Image>("Main/number")->SetStripOffset(amount / kNumberCells);

    // The strip would show any other amount as a wrong number, or as halves of two.
    const bool isOnStrip = amount >= 0 && amount < kNumberCells && amount == std::floor(amount);
    // An amount of 10 shows both parts; 11 and 2.5 hide them and leave the sentence alone to name
    // the amount.
    for (const char* part : {"Main/dial", "Main/number"}) Find(part)->SetActive(isOnStrip);
}

void NWDStartView::ClaimBtnOnClick() {
    // Clicks that come during the shrinking end here, so one window sets the state and begins the
    // tasks once.
    if (std::exchange(m_claimed, true)) return;
    NWDModel::Inst().SetState(NWDState::eTask);

    Node* body = GetNode()->Child(1);
    KillTweens(body);
    ScaleTo(body, 0, kShrinkSeconds).OnComplete(this, &NWDStartView::BeginTasks);
}

void NWDStartView::BeginTasks() {
    NWDController& program = Global::GetController<NWDController>();
    program.Show(mViewImp);
    program.TaskFinish(NWDModel::Login_ID, 1, nullptr);
    // Without a day count the activity task is left as it is.
    if (const std::optional<int> days = program.ActiveDays()) program.TaskFinish(NWDModel::Activity_ID, *days, nullptr);
    Close();
}

NWDStartController::NWDStartController() : LayeredController(VPath::NWDStartView, ViewLayer::Middle) {}

void NWDStartController::Show(DelegatePtr viewImp) {
    if (OpenWindow()) mView->Show(std::move(viewImp));
}

}  // namespace Torvane::SDK

/*
 * Shows one of two panels, chosen by SetIsWithdraw, and turns the button presses into the four
 * public signals. It decides nothing itself: what a press leads to is up to the handlers on those
 * signals. SetAmout fills the award panel, while the withdrawal panel takes its sum from the
 * sign-in data.
 */
#include "cashout/tasks/gift/MDGWithdrawTipsView.h"

#include "cashout/tasks/common/TaskProgram.h"
#include "core/login/LoginUserInfo.h"
#include "frame/animation/Entrance.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "platform/graphics/Text.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

void MDGWithdrawTipsView::Awake() {
    for (const char* panel : {"CoreUser", "DefultCoreUser", "AbandonView"}) Find(panel)->GetOrAdd<TvViewEnterScale>();
    for (const char* rays : {"CoreUser/Image", "DefultCoreUser/Image"}) Find(rays)->GetOrAdd<EnterRotate>();

    Node* question = Find("AbandonView");
    Wire("CoreUser/WithdrawBtn", TvAudioRes::GameEnsure, [this] { onWithdraw(); });
    // Giving up takes two presses: this one just opens the question, and onAbandon is raised by
    // its confirm button.
    Wire("CoreUser/AbandonBtn", TvAudioRes::GameCancel, [question] { question->SetActive(true); });
    Wire("AbandonView/Main/cancel", TvAudioRes::GameCancel, [question] { question->SetActive(false); });
    Wire("AbandonView/Main/confirm", TvAudioRes::GameEnsure, [this] { onAbandon(); });
    Wire("DefultCoreUser/Claim", TvAudioRes::GameEnsure, [this] { onClaim(); });
    Wire("DefultCoreUser/close", TvAudioRes::GameCancel, [this] { onLeave(); });
}

// The sound is passed as a function and called at the press, so no clip is fetched while the
// window is being set up.
void MDGWithdrawTipsView::Wire(std::string_view path, ClipPtr (*sound)(), Action action) {
    Find<Button>(path)->onClick.Add(this, [sound, action = std::move(action)] {
        TvAudio::Ins().Play2DSound(sound());
        action();
    });
}

void MDGWithdrawTipsView::SetIsWithdraw(bool isWithdraw) {
    Find("CoreUser")->SetActive(isWithdraw);
    Find("DefultCoreUser")->SetActive(!isWithdraw);
    // The award's text is left alone here, since its sum comes separately through SetAmout.
    if (!isWithdraw) return;

    const float total = FirstTotal(LoginUserInfo::smallWithdrawDatas());
    Find<Text>("CoreUser/Label")->SetText(CashSentence("GiftDrawn", NumberText(total)));
}

void MDGWithdrawTipsView::SetAmout(float amout) {
    Find<Text>("DefultCoreUser/Lable")->SetText(CashSentence("GiftDivided", GroupedText(Widen(DisplayedCash(amout)))));
}

void MDGWithdrawTipsView::AllowLeaving() {
    Find("DefultCoreUser/close")->SetActive(true);
}

}  // namespace Torvane::SDK

/*
 * Runs a one-button game from the press to the result. A press disarms the view and calls
 * ShowVideo, whose success callback starts the spin; the other two callbacks arm the view again
 * unless a spin is under way. The subclass moves the game in SpinBegin and ends the play through
 * Rearm, the one place that clears m_spinning.
 */
#include "rewardgames/spin/common/SpinnerView.h"

#include <fmt/core.h>

#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/common/Toasts.h"

namespace Torvane::SDK {

using namespace platform;

// Put in front of the label while the video icon shows, so that the text starts further right.
constexpr char kRoomForVideoMark[] = "      ";

void SpinnerView::Awake() {
    BindFrame(*Find("Root"));
    left = Find<Text>("Root/tipleft");
    btnSpin = Find<Button>("Root/btnspin");
    btnSpinTip = btnSpin->Find<Text>("tip");
    btnSpinVideo = btnSpin->Find<Image>("video");
    btnSpin->Find("finger")->SetActive(false);
    btnSpin->onClick.Add(this, &SpinnerView::OnSpinClick);
}

void SpinnerView::ShowPlays() {
    left->SetText(fmt::format("{}{}/{}", Translate("Left times"), PlaysLeft(), adv.total));
    const bool needsVideo = AdNeed() != 0;
    btnSpinVideo->GetNode()->SetActive(needsVideo);
    btnSpinTip->SetText((needsVideo ? kRoomForVideoMark : "") + Translate("SPIN"));
}

void SpinnerView::DisableSpinButton() {
    btnSpin->GetNode()->Get<Image>()->SetGrey(true);
    btnSpinTip->SetGrey(true);
    btnSpinVideo->SetGrey(true);
    btnSpin->SetInteractable(false);
}

void SpinnerView::OnSpinClick() {
    if (!IsArmed()) return;
    SetArmed(false);
    TvAudio::Ins().Play2DSound(TvAudioRes::GameEnsure());
    Track(SpinEvent::Play, PlayArgs());
    // The last callback asks m_spinning because it may run after StartSpin, and arming the view
    // then would allow a second press in mid-spin.
    ShowVideo([this] { StartSpin(); }, [this](const std::string& reason) { OnVideoFailed(reason); },
              [this] { SetArmed(!m_spinning); });
}

void SpinnerView::StartSpin() {
    // A video that was closed early may pay after all, when the buttons are back or the next spin is under way.
    if (m_spinning) return;
    m_spinning = true;
    // A video callback may have armed the view again since the press, so it is disarmed once more.
    SetArmed(false);
    SpinBegin();
}

void SpinnerView::OnVideoFailed(const std::string& reason) {
    PhoneInfoWrapper::Toast(Translate("Loading video failed,please check your network connection"), kSpinToastSeconds);
    SetArmed(!m_spinning);
    TrackFailure(reason);
}

void SpinnerView::Rearm() {
    m_spinning = false;
    SetArmed(true);
}

}  // namespace Torvane::SDK

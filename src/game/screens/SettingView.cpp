/*
 * Runs the settings popup: two switches, two web pages and the way to the level list. Awake sets
 * the switches from GameArchive, and SwitchSound and SwitchVibration write the player's changes
 * back. The archive keeps mute flags, so the values are inverted in both directions.
 */
#include "game/screens/SettingView.h"

#include "core/facade/TvSDK.h"
#include "frame/interaction/ButtonClickHelper.h"
#include "frame/popups/GameToastController.h"
#include "game/adapter/SDKAdapter.h"
#include "game/common/Const.h"
#include "game/gun/GunMgr.h"
#include "game/save/GameArchive.h"
#include "game/screens/LevelView.h"
#include "game/screens/ToggleButton.h"
#include "game/sound/SoundManager.h"
#include "game/viewkit/RewardCanvas.h"

namespace Lumo {

using namespace platform;
using namespace SDKWrapper;
using Torvane::SDK::ButtonClickHelper::AddClickEvent;
namespace Audio = Torvane::SDK::TvSDK::Audio;

namespace {

// The archive, the SDK's audio and both SoundManager permissions have to change together, or the
// saved setting and what is heard would drift apart.
void SwitchSound(bool on) {
    GameArchive::SetAudioMute(!on);
    on ? Audio::UnMute() : Audio::Mude();
    SDKAdapter::Track(on ? "set_voice_open" : "set_voice_close");
    SoundManager::Instance().SetCanPlayBackSound(on);
    SoundManager::Instance().SetCanPlaySoundEffect(on);
}

void SwitchVibration(bool on) {
    GameArchive::SetVibrateMute(!on);
    SDKAdapter::Track(on ? "set_shock_open" : "set_shock_close");
}

}  // namespace

void SettingView::Show() {
    SDKAdapter::Track("set_open");
    RewardCanvas::Instance().AddView<SettingView>();
}

void SettingView::Awake() {
    auto* sound = Find<ToggleButton>("Root/sound/audioToggleBtn");
    // SetOn does not raise onValueChange, so opening the view neither writes the archive nor
    // tracks a change.
    sound->SetOn(!GameArchive::AudioMute());
    sound->onValueChange.Add(&SwitchSound);
    auto* vibration = Find<ToggleButton>("Root/vibration/vibrateToggleBtn");
    vibration->SetOn(!GameArchive::VibrateMute());
    vibration->onValueChange.Add(&SwitchVibration);

    AddClickEvent(Find("Root/privateBtn"), [] { Torvane::SDK::OpenAddressOrSay(Const::privacyPolicyURL); });
    AddClickEvent(Find("Root/userBtn"), [] { Torvane::SDK::OpenAddressOrSay(Const::userURL); });
    AddClickEvent(Find("Root/m_homeBtn"), {this, &SettingView::GoHome});
    AddClickEvent(Find("Root/closeBtn"), {this, &SettingView::Close});
}

// Leaves the running game for the level list. The gun hidden here comes back through
// LevelView::GoBack when the game behind the list is not a Level one.
void SettingView::GoHome() {
    Remove();
    LevelView::Show();
    GunMgr::Instance().Hide();
    SDKAdapter::Track("set_home_click");
}

void SettingView::Close() {
    SDKAdapter::Track("set_close");
    Remove();
}

}  // namespace Lumo

/*
 * Takes the game from launch to its first board. Start hooks up the ad counter, hides the gun and
 * shows the loading view; once that view is destroyed, OnLoaded starts the music, arranges the
 * sign-in prompt and opens a board or the continue view. The first-launch flag in GameArchive
 * links these steps: it holds back the sign-in prompt and is cleared only once the first level has
 * been opened.
 */
#include "game/start/AppMgr.h"

#include "core/facade/TvSDK.h"
#include "core/login/SDKLogin.h"
#include "game/adapter/Events.h"
#include "game/adapter/SDKAdapter.h"
#include "game/board/GameMgr.h"
#include "game/config/SDKMgr.h"
#include "game/gun/GunMgr.h"
#include "game/save/GameArchive.h"
#include "game/sound/SoundManager.h"
#include "game/start/ContinueView.h"
#include "game/start/LoadingView.h"
#include "game/viewkit/RewardCanvas.h"

namespace Lumo {

using namespace platform;
using namespace SDKWrapper;
using Torvane::SDK::SDKLogin;
using Torvane::SDK::TvEntrance;
namespace TvSDK = Torvane::SDK::TvSDK;

namespace {

void CountAd(bool showing) {
    // The event also reports with false, which must not count as another ad.
    if (showing) GameArchive::SetAdCount(GameArchive::AdCount() + 1);
}

}  // namespace

float AppMgr::BackgroundScale(Vec2 screen) {
    constexpr Vec2 kReference{576, 1024};
    constexpr float kOverscan = 1.3f;
    // Picks the larger of the two ratios so that the picture covers both sides. A 1152 × 1024
    // screen is wider than the reference, giving 1152 / 576 = 2, and 2.6 with the overscan; a 576
    // × 2048 one is taller and gives 2048 / 1024 = 2 as well.
    const bool taller = screen.y / screen.x > kReference.y / kReference.x;
    return (taller ? screen.y / kReference.y : screen.x / kReference.x) * kOverscan;
}

void AppMgr::Awake() {
    Find("m_bgTransform")->SetScale(BackgroundScale(kDesignSize));
}

void AppMgr::Start() {
    Events::onAdShow().Add(&CountAd);
    GunMgr::Instance().Hide();
    SDKAdapter::TrackAsKey("app_open_loading");
    LoadingView::Show([](ViewStatus status) {
        // Other statuses are passed over; the game goes on only when the loading view has gone.
        if (status == ViewStatus::destroy) OnLoaded();
    });
}

void AppMgr::OnLoaded() {
    SDKAdapter::TrackAsKey("app_open_suc");
    SoundManager::Instance().PlayBacksound("Audio/bgm", !GameArchive::AudioMute());
    // Without the novice stage the guide is marked as played. A missing config leaves the mark as
    // it was.
    if (const auto& config = SDKMgr::rewardConfig(); config && !config->showNovice) GameArchive::SetPlayGuide(true);
    // Must be asked before OpenFirstBoard, which clears the first-launch flag; afterwards a new
    // player would be prompted as well.
    if (!GameArchive::FirstLaunch() && SDKLogin::VRXData() && TvEntrance::Available()[EntranceType::SignIn]) {
        TvSDK::SignIn::RegeistSignInComplete(&OnSignInComplete);
    }
    OpenFirstBoard();
    GunMgr::Instance().InitSkin();
}

void AppMgr::OnSignInComplete(bool) {
    // The reported result is ignored; what decides is whether today's sign-in is still open.
    if (!TvSDK::SignIn::HasSignInToday()) TvSDK::SignIn::Show(nullptr);
}

void AppMgr::OpenFirstBoard() {
    const bool firstLaunch = GameArchive::FirstLaunch();
    // A saved game leads to the continue view instead of a new board. On a first launch any saved
    // game is passed over.
    if (!firstLaunch && !GameArchive::GameInfo().empty()) {
        RewardCanvas::Instance().AddView<ContinueView>();
        return;
    }
    GameMgr::Instance().GotoLevel(GameArchive::Level(), true, true, false, GameMode::Endless);
    // Cleared after GotoLevel, so code that runs during that call still sees a first launch.
    if (firstLaunch) GameArchive::SetFirstLaunch(false);
}

}  // namespace Lumo

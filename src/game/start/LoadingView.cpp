/*
 * Runs two independent chains: one for show, where each finished tween starts the next titled
 * step, and a real one, from the SDK's start through the reward configuration to the close. They
 * meet in Finish, which stops the first, fills the bar from wherever it stands, then removes the
 * view and reports to the caller. Both draw through ShowProgress, which records the value that the
 * closing tween starts from.
 */
#include "game/start/LoadingView.h"

#include "core/facade/TvSDK.h"
#include "game/adapter/SDKAdapter.h"
#include "game/common/Util.h"
#include "game/config/SDKMgr.h"
#include "game/viewkit/RewardCanvas.h"
#include "platform/graphics/Text.h"
#include "platform/text/Format.h"

namespace Lumo {

using namespace platform;
using namespace SDKWrapper;

namespace {

constexpr std::array kTitles{"Initialize the game",    "Connect game service", "Connect user center",
                             "Load game resources",    "Initialize resources", "Initialize the scene",
                             "Initialize props",       "Initialize the prize", "Generate game scene",
                             "Ready to enter the game"};
constexpr float kFull = 100;
constexpr float kStepSeconds = 1.5f;
constexpr float kFinishSeconds = 1;
constexpr Vec2 kBarSize{580, 42};

}  // namespace

void LoadingView::Show(OnStatusChanged onStatusChanged) {
    if (auto* view = RewardCanvas::Instance().AddView<LoadingView>()) view->BeginLoading(std::move(onStatusChanged));
}

void LoadingView::BeginLoading(OnStatusChanged onStatusChanged) {
    m_onStatusChanged = std::move(onStatusChanged);
    SDKAdapter::Init(Bind([this](bool) { OnSdkStarted(); }));
}

void LoadingView::OnSdkStarted() {
    // Without a listener this only fetches today's state of the calendar.
    Torvane::SDK::TvSDK::SignIn::RegeistSignInComplete({});
    SDKMgr::FetchRewardConfig(Bind([this](bool) { Finish(); }));
    SDKMgr::FetchAutoGame();
}

void LoadingView::RunStep() {
    // After the tenth title the chain ends, and the bar waits at 100% for Finish.
    if (!m_keepGoing || m_index >= kTitles.size()) return;
    m_step = Util::NumberTo(0.f, kFull, kStepSeconds, Bind(&LoadingView::ShowProgress), Bind([this] {
                                ++m_index;
                                RunStep();
                            }));
}

void LoadingView::Finish() {
    // Only the first call gets through, and the cleared flag also keeps RunStep from starting
    // another tween.
    if (!std::exchange(m_keepGoing, false)) return;
    // Left alive, the step would go on writing the bar alongside the closing tween.
    m_step.Kill();
    Util::NumberTo(m_progress, kFull, kFinishSeconds, Bind(&LoadingView::ShowProgress), Bind([this] {
                       Remove();
                       Call(m_onStatusChanged, ViewStatus::destroy);
                   }));
}

void LoadingView::ShowProgress(float percent) {
    m_progress = percent;
    Find("track/m_progressImage")->SetSize({percent / kFull * kBarSize.x, kBarSize.y});
    // The index is 10 once all steps have run, so it is held at the last title, 9.
    const std::string title = kTitles[std::min(m_index, kTitles.size() - 1)];
    Find<Text>("m_progressText")->SetText(title + Format("...[{0}%]", FixedText(percent, 2)));
}

}  // namespace Lumo

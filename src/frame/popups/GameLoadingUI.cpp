#include "frame/popups/GameLoadingUI.h"

#include <fmt/core.h>

#include "frame/animation/Entrance.h"
#include "platform/graphics/Text.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

constexpr Vec2 kOutOfSight{-10000, 0};
constexpr float kSecondsUnseen = 0.5f;

void GameLoadingUI::Awake() {
    mText = GetNode()->TryFind<Text>("Root/Text");
    Find("Root")->GetOrAdd<TvViewEnterScale>();
}

void GameLoadingUI::Show(float time) {
    showTime = time;
    GetNode()->SetPosition(kOutOfSight);
    // Out of sight it covers nothing, and the button that sent the request would send another.
    if (auto mute = TheInput().MuteClicked()) m_mute = std::move(mute);
    m_appearing.Cancel();
    m_appearing = DelayRun(kSecondsUnseen, [this] { GetNode()->SetPosition({}); });
}

void GameLoadingUI::OnDisable() {
    m_mute.reset();
}

void GameLoadingUI::OnDestroy() {
    BaseView::OnDestroy();
    m_mute.reset();
}

void GameLoadingUI::Update() {
    if (mText) mText->SetText(fmt::format("Loading...[{0}]", TruncateToInt(showTime)));
    showTime -= TheClock().DeltaTime();
    if (showTime <= 0) Hide();
}

}  // namespace Torvane::SDK

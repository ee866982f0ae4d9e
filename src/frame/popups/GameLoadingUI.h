#pragma once

#include "frame/view/BaseView.h"
#include "platform/input/Input.h"

namespace platform {
class Text;
}

namespace Torvane::SDK {

/// Covers the screen while a request is under way, and hides by itself when its countdown ends.
class GameLoadingUI final : public View::BaseView {
public:
    using BaseView::Show;
    /// It stays out of sight for the first half second, so that a quick answer shows no overlay at all.
    void Show(float time);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The seconds left.
    float showTime = 0;
    platform::Text* mText = nullptr;
    platform::Job m_appearing;
    /// The control that showed it; a request keeps its own control muted until it is answered.
    std::shared_ptr<const platform::Input::Mute> m_mute;
};

}  // namespace Torvane::SDK

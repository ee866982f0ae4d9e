#pragma once

#include "frame/view/BaseView.h"

namespace platform {
class Text;
}

namespace Torvane::SDK {

/// Short messages over everything else. They never catch the pointer, and their durations are real seconds.
class GameToastView final : public View::BaseView {
public:
    static constexpr int kMiddle = 1;
    static constexpr int kLowerMiddle = 2;

    using BaseView::Show;
    /// The usual way to a toast. A `type` that is neither of the two above shows nothing.
    static void Show(const std::string& content, float duration, int type);

    void ShowMidTip(const std::string& content, float duration);
    /// A text too wide for one line is broken before its first comma. When this tip ends, so does the middle one.
    void ShowMidDownTip(const std::string& content, float duration);

protected:
    void Awake() override;

private:
    platform::Node* midTipObj = nullptr;
    platform::Text* midTip = nullptr;
    platform::Node* midDownTipObj = nullptr;
    platform::Text* midDownTip = nullptr;
};

}  // namespace Torvane::SDK

#pragma once

#include "frame/view/BaseView.h"

namespace platform {
class Text;
}

namespace Torvane::SDK {

/// The rules that all reward games share.
class RuleView final : public View::BaseView {
public:
    using BaseView::Show;
    /// `times` is the daily limit.
    void Show(int times);

protected:
    void Awake() override;

private:
    platform::Text* mContent = nullptr;
};

}  // namespace Torvane::SDK

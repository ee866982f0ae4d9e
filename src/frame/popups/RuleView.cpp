#include "frame/popups/RuleView.h"

#include <fmt/core.h>

#include "platform/graphics/Text.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

constexpr char kRules[] =
    "1. In this activity, you can get the opportunity to participate in the event by watching advertisements.\n\n"
    "2.In the activity, you will have a 50% probability of obtaining in-game props, a 50% probability of obtaining "
    "game gold coin rewards.\n\n"
    "3.You can participate in this activity up to {0} times a day.";

void RuleView::Awake() {
    mContent = Find<Text>("bg/content");
    Find<Button>("mask")->onClick.Add(this, [this] { Close(); });
}

void RuleView::Show(int times) {
    mContent->SetText(fmt::format(kRules, times));
}

}  // namespace Torvane::SDK

/*
 * Starts a widget's delayed actions in real time, and hangs new widgets under the shared UI root
 * at scale 1.
 */
#include "frame/view/BaseWidget.h"

#include "frame/util/GameUtils.h"
#include "frame/view/Global.h"

namespace Torvane::SDK {

using namespace platform;

Job BaseWidget::DelayRun(float seconds, Action action) {
    return action ? After(RealSeconds(seconds), std::move(action)) : Job();
}

void BaseWidget::FillUIRoot(Node& widget) {
    widget.SetParent(Global::UIRoot());
    widget.SetScale(1);
    GameUtils::resetRectTransform(&widget);
}

}  // namespace Torvane::SDK

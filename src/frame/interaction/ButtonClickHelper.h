#pragma once

#include "platform/scene/Node.h"

/// Makes any node clickable: `AddClickEvent(Find("btn_close"), {this, &MyView::Close})`. A callback that is added
/// twice is called twice.
namespace Torvane::SDK::ButtonClickHelper {

void AddClickEvent(platform::Node* go, platform::Handler<platform::Node*> callBack);
/// For an item of a scrolling list, whose drags must reach the list.
void AddOnlyClickEvent(platform::Node* go, platform::Handler<platform::Node*> callBack);

}  // namespace Torvane::SDK::ButtonClickHelper

#include "frame/interaction/ButtonClickHelper.h"

#include "frame/interaction/EventTriggerListener.h"
#include "frame/interaction/PointerClickListener.h"

namespace Torvane::SDK::ButtonClickHelper {

using namespace platform;

void AddClickEvent(Node* go, Handler<Node*> callBack) {
    EventTriggerListener::Get(go)->onClick.Add(std::move(callBack));
}

void AddOnlyClickEvent(Node* go, Handler<Node*> callBack) {
    PointerClickListener::Get(go)->onClick.Add(std::move(callBack));
}

}  // namespace Torvane::SDK::ButtonClickHelper

/*
 * Finds controllers by class name and the node for views, both in one Global kept in a runtime
 * slot.
 */
#include "frame/view/Global.h"

#include <stdexcept>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"

namespace Torvane::SDK {

using namespace platform;

Global::Global() = default;
Global::~Global() = default;

Global& Global::Inst() {
    return Slot<Global>();
}

Node* Global::UIRoot() {
    Ref<Node>& root = Inst().uiroot;
    // Looked up again once the node is gone, so a new scene's root replaces the old one.
    if (!root) root = TheScene().Root()->TryFind("TorvaneSDK/UICamera");
    return root;
}

BaseController& Global::ControllerNamed(const std::string& name) const {
    const auto found = controllDic.find(name);
    if (found == controllDic.end()) throw std::out_of_range("no controller is registered as " + name);
    return *found->second;
}

}  // namespace Torvane::SDK

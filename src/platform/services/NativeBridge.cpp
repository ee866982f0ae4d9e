/*
 * Delivers a text message from native code to a component on a node found by name at any depth.
 */
#include "platform/services/NativeBridge.h"

#include <fmt/core.h>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Scene.h"

namespace platform {

void SendNativeMessage(std::string_view nodeName, std::string_view method, const std::string& text) {
    const Node* node = TheScene().Root()->TryFind(fmt::format("**/{}", nodeName));
    // Only the one node found is asked; without a receiver on it, the message is dropped with a
    // warning.
    if (NativeReceiver* receiver = node ? node->Get<NativeReceiver>() : nullptr) {
        receiver->OnNativeMessage(method, text);
    } else {
        Log::Warning(fmt::format("Nothing named {} is there to hear the native message {}.", nodeName, method));
    }
}

}  // namespace platform

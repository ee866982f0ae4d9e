#pragma once

#include <functional>
#include <string>

#include "platform/base/Signal.h"
#include "platform/json/Json.h"

namespace platform {

class PushService {
public:
    /// `status` says what is missing when the service is not available.
    using Checked = std::function<void(bool available, const std::string& status)>;

    virtual ~PushService() = default;

    /// Makes sure that the device has what the service needs, and answers in a later frame. May throw.
    virtual void CheckDependencies(Checked onChecked) = 0;

    /// The service may outlive a run, so give every handler an owner. The token is a secret.
    Signal<const std::string&> tokenReceived;
    /// The argument is the message's notification.
    Signal<const Json&> messageReceived;
};

}  // namespace platform

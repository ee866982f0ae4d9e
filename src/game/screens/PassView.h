#pragma once

#include "platform/scene/Node.h"

namespace Lumo {

/// Stands in for the pass reward when that cannot be shown. It waits, inactive, at "Canvas/PassView".
class PassView final : public platform::Component {
    void Awake() override;

    void GoOn();
};

}  // namespace Lumo

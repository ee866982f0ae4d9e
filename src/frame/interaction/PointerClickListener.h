#pragma once

#include "platform/input/PointerTarget.h"

namespace Torvane::SDK {

/// Hears only the clicks of its node; drags go on to a list around it.
class PointerClickListener final : public platform::PointerTarget {
public:
    /// Added when the node has none.
    static PointerClickListener* Get(platform::Node* go) { return go->GetOrAdd<PointerClickListener>(); }

    platform::Signal<platform::Node*> onClick;

    void OnPointerClick(const platform::PointerEvent&) override { onClick(GetNode()); }
};

}  // namespace Torvane::SDK

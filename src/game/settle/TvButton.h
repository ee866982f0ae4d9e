#pragma once

#include "platform/scene/Node.h"

namespace SDKWrapper {

/// Shrinks its node under the finger. With `<TvButton throttle="true"/>` it takes one click a second.
class TvButton final : public platform::Component {
public:
    using Click = platform::Handler<platform::Node*>;

    /// Through the node's `EventTriggerListener`.
    void AddClickEvent(Click callBack);
    /// Through a `PointerClickListener`.
    void AddOnlyClickEvent(Click callBack);

    float pressScale = 0.8f;
    float normalScale = 1;
    float duration = 0.2f;

private:
    void Configure(const platform::Attributes& attributes) override;
    void Start() override;

    Click Throttled(Click callBack);

    bool m_throttle = false;
    bool m_running = false;
};

}  // namespace SDKWrapper

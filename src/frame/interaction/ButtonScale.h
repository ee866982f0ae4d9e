#pragma once

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace Torvane::SDK {

/// Shrinks its node while it is pressed. In a template: `<ButtonScale pressScale="0.8" normalScale="1"
/// duration="0.2"/>`.
class ButtonScale final : public platform::Component {
public:
    platform::Vec2 pressScale{0.8f, 0.8f};
    platform::Vec2 normalScale{1, 1};
    float duration = 0.2f;

private:
    void Configure(const platform::Attributes& attributes) override;
    void Start() override;
    void ScaleTowards(platform::Vec2 scale);

    platform::Tween m_scaling;
};

}  // namespace Torvane::SDK

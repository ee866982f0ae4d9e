#pragma once

#include <functional>

#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// One row of the list of payment methods. It serves while that list is hidden, before it has woken.
class PaymentTypeItem final : public platform::Component {
public:
    using Selected = std::function<void(PaymentTypeItem&)>;

    bool IsOn() const;
    void SetIsOn(bool on);
    platform::SpritePtr GetSprite() const;
    /// As the server spells it.
    const std::string& GetPaymentType() const { return type; }
    /// As the player reads it.
    std::string Label() const;
    void SetSelectedAction(Selected selected) { action = std::move(selected); }

protected:
    void Configure(const platform::Attributes& attributes) override;
    void Awake() override;

private:
    void OnClick();

    std::string type;
    Selected action;
};

}  // namespace Torvane::SDK

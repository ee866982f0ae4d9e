#pragma once

#include "platform/ui/Button.h"

namespace Torvane::SDK {

/// A chest that wobbles once each time a finger comes onto it.
class BoxButtonScale final : public platform::Button {
public:
    void OnPointerEnter(const platform::PointerEvent& eventData) override;
    void OnPointerExit(const platform::PointerEvent& eventData) override;

private:
    bool isEnter = false;
};

}  // namespace Torvane::SDK

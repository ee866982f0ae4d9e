#pragma once

#include "platform/ui/Button.h"

namespace platform {

/// A button that flips. It shows its part "on" or its part "off"; either may be missing.
class Toggle : public Button {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return m_on; }
    /// Tells of a change, as a click does.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override { SetOnSilently(m_on); }

private:
    bool m_on = false;
};

}  // namespace platform
